/*
 * Puts a pilot's animator into idle, pose or rush by setting integers on it. SetStateType writes
 * both these and the current state; creation starts with idle, and Update goes back there when a
 * pose has ended.
 */
#include "player/plane/PlaneTolk.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "player/plane/FollowC.h"

ENUM(PlaneTolk::StateType, None, Idle, Pose, Rush);
REGISTER(PlaneTolk, Component, STATE(curStateType), CALLS(SetStateType));

namespace {

constexpr int kPlaneOfTheGamer = 4;  // its pilot has moves of his own

const char* VariantParameter(PlaneTolk::StateType state) {
    switch (state) {
        case PlaneTolk::StateType::Idle:
            return "IdleI";
        case PlaneTolk::StateType::Pose:
            return "PoseI";
        case PlaneTolk::StateType::Rush:
            return "RushI";
        default:
            return nullptr;
    }
}

}  // namespace

void PlaneTolk::OnCreate() {
    animator = Owner().GetInChildren<Animator>();
    const Ref<FollowC> plane = Owner().GetInParents<FollowC>();
    variant = plane && plane->id == kPlaneOfTheGamer ? 1 : 0;
    SetStateType(StateType::Idle);
}

void PlaneTolk::Update() {
    // The variant is part of the name, so variant 1 waits for Pose1.
    if (curStateType == StateType::Pose && animator->CurrentState().HasEnded("Pose" + std::to_string(variant))) {
        SetStateType(StateType::Idle);
    }
}

void PlaneTolk::SetStateType(StateType state) {
    // None has no variant parameter and sets StateI alone.
    if (const char* parameter = VariantParameter(state)) {
        animator->SetInteger(parameter, variant);
    }
    // The enum's order is the animator's numbering: Idle is 1, Pose 2, Rush 3.
    animator->SetInteger("StateI", static_cast<int>(state));
    curStateType = state;
}

/*
 * Drives the rider's animator: a change of state writes the clip number first and StateI last, and
 * a check each frame turns a finished pose back into idling.
 */
#include "menus/garage/models/TolkUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"

ENUM(TolkUI::StateType, None, Idle, Pose);
REGISTER(TolkUI, Component, FIELDS(idleI, poseI), STATE(curStateType));

void TolkUI::SetStateType(StateType state) {
    curStateType = state;
    if (state != StateType::None) {
        const bool isPose = state == StateType::Pose;
        Rig().SetInteger(isPose ? "PoseI" : "IdleI", isPose ? poseI : idleI);
    }
    Rig().SetInteger("StateI", static_cast<int>(state));
}

void TolkUI::Update() {
    // With poseI 2 this waits for the end of "Pose2".
    if (curStateType == StateType::Pose && Rig().CurrentState().HasEnded("Pose" + std::to_string(poseI))) {
        SetStateType(StateType::Idle);
    }
}

Animator& TolkUI::Rig() const {
    return *Owner().GetInChildren<Animator>();
}

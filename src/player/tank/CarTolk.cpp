/*
 * Sets the animator's parameters from a StateType, and goes back to idling when a passing clip
 * ends. SetStateType records the state, and Update asks PassingClip each frame which clip to
 * watch. Idle, Stun and None give no clip, so they last until the next call of SetStateType.
 */
#include "player/tank/CarTolk.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"

ENUM(CarTolk::StateType, None, Idle, Pose, Hurt, Win, Skill, Stun);
REGISTER(CarTolk, Component, FIELDS(idleI, poseI), STATE(curStateType), CALLS(SetStateType));

namespace {

std::string Numbered(std::string_view clip, int number) {
    return std::string(clip) + std::to_string(number);
}

}  // namespace

void CarTolk::OnLoaded(const Json& source) {
    const Ref<Animator> animator = Get<Animator>();
    // These names must match those built in OnEnable and PassingClip: an idleI of 2 requires the
    // state "Idle2".
    const std::string clips[] = {Numbered("Idle", idleI), Numbered("Pose", poseI), "Hurt", "Win", "Skill", "Stun"};
    for (const std::string& clip : clips) {
        if (!animator || !animator->HasState(clip)) {
            source.Fail("a driver needs an animator with the state \"" + clip + "\"");
        }
    }
}

void CarTolk::OnEnable() {
    Get<Animator>()->Play(Numbered("Idle", idleI));
}

void CarTolk::Update() {
    const std::string clip = PassingClip();
    if (!clip.empty() && Get<Animator>()->CurrentState().HasEnded(clip)) {
        SetStateType(StateType::Idle);
    }
}

void CarTolk::SetStateType(StateType state) {
    Animator& animator = *Get<Animator>();
    if (state == StateType::Idle) {
        animator.SetInteger("IdleI", idleI);
    } else if (state == StateType::Pose) {
        animator.SetInteger("PoseI", poseI);
    }
    // The enum's order is the numbering that the animator gets, so Hurt sends 3. Moving an entry
    // would select other states.
    animator.SetInteger("StateI", static_cast<int>(state));
    curStateType = state;
}

std::string CarTolk::PassingClip() const {
    switch (curStateType) {
        case StateType::Pose:
            return Numbered("Pose", poseI);
        case StateType::Hurt:
        case StateType::Win:
        case StateType::Skill:
            // This works because these entries are spelt exactly like their clips.
            return NameOf(curStateType);
        default:
            return {};
    }
}

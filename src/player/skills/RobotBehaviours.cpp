/*
 * Drives a robot's attack and skill preparation from the animator's updates. During Attack it
 * renews the aim of the guns on each update. During SkillPre it walks through the player's list of
 * timed steps, tells the plane near the end that the skill no longer holds it, and finally
 * switches the player to the skill state.
 */
#include "engine/animation/StateBehaviour.h"
#include "engine/reflect/Register.h"
#include "player/plane/FollowC.h"
#include "player/skills/MoveEvent.h"
#include "player/tank/PlayerSkillData.h"
#include "player/weapons/Combat.h"

/// Keeps a robot's guns on their aim while it attacks.
class Ani_Robot6_Attack : public StateBehaviour {
    void OnUpdate(Animator& /*animator*/, const AnimatorStateInfo& state) override {
        if (state.IsName("Attack")) {
            Player::self->SetGunRotation();
        }
    }
};

/// Plays the steps of a robot's skill preparation, calls the plane back, and goes on to the skill.
class Ani_Robot6_SkillPre : public StateBehaviour {
    void OnEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) override { skillIndex = 0; }
    void OnUpdate(Animator& animator, const AnimatorStateInfo& state) override;

    int skillIndex = 0;  // the next step
};

RECORD(MoveEvent, FIELDS(distanceMoveV3, moveTM));
REGISTER(Ani_Robot6_Attack, StateBehaviour);
REGISTER(Ani_Robot6_SkillPre, StateBehaviour);

namespace {

constexpr float kPlaneReturnsAt = 0.85f;

void PlayStep(const Player::SkillData& step) {
    const AnimaPointEffect& effect = step.aniObjEffect;
    // With beCreatObj set, the effect is spawned at effectPos plus disPos, so effectPos must be
    // given; otherwise the object itself is shown where it is.
    if (effect.effectObj && effect.beCreatObj) {
        Combat::Spawn(effect.effectObj, effect.effectPos->Position() + effect.disPos);
    } else if (effect.effectObj) {
        effect.effectObj->Show();
    }
    Combat::PlaySound(effect.effectAudioClip);
    if (step.moveEvent.moveTM != 0) {
        Tween::MoveLocal(Player::self->MyTFBody, step.moveEvent.distanceMoveV3, step.moveEvent.moveTM);
    }
}

}  // namespace

void Ani_Robot6_SkillPre::OnUpdate(Animator& /*animator*/, const AnimatorStateInfo& state) {
    if (!state.IsName("SkillPre")) {
        return;
    }
    const List<Player::SkillData>& steps = Player::self->skillPreData;
    // At most one step plays per update, in list order, so aniTM should rise along the list: with
    // 0.5 before 0.2, the second waits until after 0.5.
    if (steps.HasIndex(skillIndex) && steps[skillIndex].aniTM < state.normalizedTime) {
        PlayStep(steps[skillIndex]);
        ++skillIndex;
    }
    // This is true on each update past 0.85, so the call is repeated until the state ends.
    if (state.normalizedTime > kPlaneReturnsAt && FollowC::self) {
        FollowC::self->SetPlayerInSkill(false);
    }
    if (state.HasEnded()) {
        Player::self->SetState(Player::StateEnum::Skill);
    }
}

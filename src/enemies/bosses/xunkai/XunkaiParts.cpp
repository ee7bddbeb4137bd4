/*
 * Ends what BossXunkai::ChooseAttack begins. Clip events start one clock for the punch and one for
 * the skill, and Update runs them. The punch's clock stands the mecha down directly, while the
 * skill's clock only starts the recovery, and OnEndSkill finishes it. Both ways set canUseSkill
 * again, without which the mecha would not roll for another attack.
 */
#include "enemies/base/ActorBehaviour.h"
#include "enemies/bosses/xunkai/BossXunkai.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"

/// On the mecha's model: its attack clips' events, and the clocks that end the punch and the skill.
class XunkaiToolAni : public Component {
public:
    float skillTime = 5.15f;
    float normalAttackTime = 1.5f;

    float time = 0;
    bool canReleaseSkill = false;
    float normalTime = 0;
    bool canAttackSkill = false;

    void OnNormalAttackStart() { canAttackSkill = true; }

    void OnSkillPreEnd() {
        Boss().SetBossXunkaiState(BossXunkaiState::技能攻击);
        canReleaseSkill = true;
        // The skill's clock starts at once but its object appears 0.3 s later, so with the default
        // skillTime of 5.15 about 4.85 s remain when it shows.
        Tool::SetCoroutine(
            *this, [] { BossXunkai::self->skill->Show(); }, kSkillShowDelay);
    }

    void OnEndSkill() {
        BossXunkai& boss = Boss();
        boss.skill->Hide();
        boss.SetBossXunkaiState(BossXunkaiState::待机);
        // ChooseAttack left the boss's time at 0 and it has not counted since, so the next roll is
        // a full attackTime away.
        boss.canUseSkill = true;
    }

    void OnSkillingStart() {}
    void OnSkillingEnd() {}

    void SetDefaultState() {
        BossXunkai& boss = Boss();
        boss.skill->Hide();
        boss.SetBossXunkaiState(BossXunkaiState::待机);
        boss.canUseSkill = true;
        boss.normalAttack1->Hide();
    }

private:
    static constexpr float kSkillShowDelay = 0.3f;

    static BossXunkai& Boss() { return *BossXunkai::self; }

    // A clock cut off by disabling must not carry on in the next life, so both are stopped and set
    // to zero.
    void OnEnable() override {
        time = 0;
        canReleaseSkill = false;
        normalTime = 0;
        canAttackSkill = false;
    }

    void Update() override {
        if (canAttackSkill) {
            EndPunchWhenDue();
        }
        if (canReleaseSkill) {
            EndSkillWhenDue();
        }
    }

    void EndPunchWhenDue() {
        normalTime += Tool::deltaTime;
        if (normalTime >= normalAttackTime) {
            // Disarmed before the reset, so the punch is ended once and the next one counts from
            // zero.
            canAttackSkill = false;
            normalTime = 0;
            SetDefaultState();
        }
    }

    // Its end is no longer refused once the mecha is beaten, and its animator keeps to the death for that.
    void EndSkillWhenDue() {
        time += Tool::deltaTime;
        if (time < skillTime) {
            return;
        }
        canReleaseSkill = false;
        time = 0;
        BossXunkai& boss = Boss();
        // Undoes the lift from ChooseAttack, even if the mecha has been disabled meanwhile and
        // hasComeBoss is down.
        Tool::SetLocalPositionY(*boss.BossSelf, 0);
        if (boss.hasComeBoss) {
            // canUseSkill stays false here: the recovery has to lead to OnEndSkill before the next
            // roll.
            boss.SetBossXunkaiState(BossXunkaiState::技能攻击后摇);
        }
    }
};

/// The punch. Leaving it always stands the mecha down.
class XunKaiAttackTool : public StateBehaviour {
    void OnEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) override { Log::Info("XunKaiAttackTool"); }

    void OnExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) override {
        BossXunkai& boss = *BossXunkai::self;
        // Leaves canUseSkill alone: after a punch it comes back through SetDefaultState, when the
        // punch's clock is due.
        boss.myAnimator->SetInteger("StateI", static_cast<int>(BossXunkaiState::待机));
        boss.normalAttack1->Hide();
    }
};

REGISTER(XunkaiToolAni, Component, FIELDS(skillTime, normalAttackTime),
         STATE(time, canReleaseSkill, normalTime, canAttackSkill),
         CALLS(OnNormalAttackStart, OnSkillPreEnd, OnEndSkill, OnSkillingStart, OnSkillingEnd, SetDefaultState));
REGISTER(XunKaiAttackTool, StateBehaviour);

/*
 * Drives the rival mecha from its opening and stride to its timed attacks and its fall. SubUpdate
 * counts standing time, and ChooseAttack then clears canUseSkill, which stops the count until the
 * model's component, on ending the punch or the skill, sets it again. Animation is steered through
 * the integer "StateI". The boss count goes up on enabling and comes down only after the fall has
 * played.
 */
#include "enemies/bosses/xunkai/BossXunkai.h"

#include "enemies/bosses/frame/BossFrame.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"

ENUM(BossXunkaiState, 待机, 普通攻击, 技能攻击, 开场动画, 技能攻击前摇, 技能攻击后摇, 移动, 死亡);
REGISTER(BossXunkai, Boss, FIELDS(RedBodyTF, moveDis, moveTime, BossSelf, SkillRange, attackTime, normalAttack1, skill),
         STATE(self, time, hasComeBoss, canUseSkill));

namespace {

constexpr float kOpeningSeconds = 2;
constexpr float kSkillLift = 4;
constexpr float kDeathSeconds = 1.9f;
constexpr int kRollRange = 100;

}  // namespace

void BossXunkai::OnLoaded(const Json& source) {
    Boss::OnLoaded(source);
    if (!BossSelf || !normalAttack1 || !skill) {
        source.Fail("needs BossSelf, normalAttack1 and skill");
    }
}

void BossXunkai::OnCreate() {
    Boss::OnCreate();
    // The model's component and the punch state reach the mecha through self, so it must be set
    // before either of them acts.
    self = this;
}

void BossXunkai::SubOnEnable() {
    Tool::SetLocalPositionY(*BossSelf, 0);
    SetData(false);
    Data::self->curAttackBossNum += 1;
    if (BossCamera) {
        BossCamera->Show();
    }
    BeInvincible = true;
    hasComeBoss = false;
    CurChapterBossHpOfOne = BossFrame::LayerSize(bossType, CurChapterBossHpOfOne);
    SetBossXunkaiState(BossXunkaiState::开场动画);
    Run(Entrance());
}

// The zone has taken the tank from the player already.
Routine BossXunkai::Entrance() {
    co_await Seconds(kOpeningSeconds);
    SetBossXunkaiState(BossXunkaiState::移动);
    // The stride runs toward lower z: from z 40 with a moveDis of 15 it ends at z 25. With the
    // default moveTime of 1 the fight starts about 3 s after enabling, opening included.
    Tween::MoveZ(Owner(), Owner().Position().z - moveDis, moveTime).OnComplete(Guarded([this] { EndEntrance(); }));
}

void BossXunkai::EndEntrance() {
    if (BossCamera) {
        BossCamera->Hide();
    }
    Player::self->IsDisControl = false;
    if (FollowC::self) {
        FollowC::self->isStandBy = false;
    }
    SetBossXunkaiState(BossXunkaiState::待机);
    hasComeBoss = true;
    canUseSkill = true;
    BeInvincible = false;
    // The count starts from zero, so the first roll comes a full attackTime after the entrance.
    time = 0;
    Log::Info("人物进场");
}

// It keeps its opening until the entrance moves it on.
void BossXunkai::SetComeState() {
    myAnimator->Play("Opening");
}

void BossXunkai::SetBossXunkaiState(BossXunkaiState state) {
    const bool isBeaten = curHp <= 0 || isDead;
    // The clocks and clip events may still ask for 待机 after the last hit, and granting it would
    // stand a beaten mecha up again. Other states pass, 死亡 among them.
    if ((state == BossXunkaiState::待机 && isBeaten) || (state == BossXunkaiState::技能攻击前摇 && !hasComeBoss)) {
        return;
    }
    myAnimator->SetInteger("StateI", static_cast<int>(state));
}

void BossXunkai::SetData(bool isTrue) {
    time = 0;
    normalAttack1->SetActive(isTrue);
    skill->SetActive(isTrue);
}

void BossXunkai::SubUpdate() {
    if (isDead || curHp <= 0 || !hasComeBoss || !canUseSkill) {
        return;
    }
    time += Time::Delta();
    if (time >= attackTime) {
        ChooseAttack();
    }
}

void BossXunkai::ChooseAttack() {
    // Cleared before the attack begins, so no second roll can come while this one plays.
    canUseSkill = false;
    // With a SkillRange of 30, rolls of 0 to 30 take the skill and 31 to 99 the punch, so the
    // skill has 31 chances in 100.
    if (Random::Int(0, kRollRange) > SkillRange) {
        normalAttack1->Show();
        SetBossXunkaiState(BossXunkaiState::普通攻击);
    } else {
        // The lift lasts until the skill's clock in XunkaiToolAni sets the height back to 0.
        Tool::SetLocalPositionY(*BossSelf, kSkillLift);
        SetBossXunkaiState(BossXunkaiState::技能攻击前摇);
    }
    time = 0;
}

void BossXunkai::OnWounded(HurtType hurtType) {
    if (hurtType == HurtType::Red) {
        for (const Ref<Object>& part : RedBodyTF) {
            part->Show();
        }
    }
}

void BossXunkai::setDead() {
    if (isDead) {
        return;
    }
    // Raised before the other enemies are killed, so a call that came back here would stop at the
    // test above.
    isDead = true;
    BeInvincible = true;
    Player::self->IsDisControl = true;
    Data& data = *Data::self;
    data.curGroundEnemyBionts.Remove(this);
    data.setAllEnemyDead();
    myAnimator->SetBool("Alive", false);
    Run(StartDead());
}

// Like the other bosses it counts until its fall has played: the zone would end at once, and a win with it hides
// every enemy in the next frame.
Routine BossXunkai::StartDead() {
    SetBossXunkaiState(BossXunkaiState::死亡);
    co_await Seconds(kDeathSeconds);
    Log::Info("boss dead");
    Data::self->curAttackBossNum -= 1;
    Owner().Hide();
}

void BossXunkai::SubDisable() {
    Boss::SubDisable();
    // The mecha can be disabled without having died, so it leaves the list here too. Data may
    // already be gone by then.
    if (Data::self) {
        Data::self->curGroundEnemyBionts.Remove(this);
    }
    hasComeBoss = false;
}

/*
 * Runs the pig king's fight as a chain of short steps, which his own states and the pigs'
 * animations call in turn. A special attack's end leads to `GoOnWithRun`, which either waits and
 * repeats it or has the pigs close the run, and the end of their closing animation starts what
 * follows. The run counters and `curAttackI` are the state that both sides share. Death leaves
 * this cycle: `setDead` raises `isDead`, the Dead state ends in `SetOverDead`, and the pigs'
 * escape ends in `SetOverEscape`.
 */
#include "enemies/bosses/shoepig/BossShoePig.h"

#include "enemies/bosses/frame/BossFrame.h"
#include "enemies/bosses/shoepig/ThreePigMgr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/tank/Player.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

REGISTER(BossShoePig, Boss,
         FIELDS(carAni, gunAni, RedBodyTF, specialAttack1Time, specialAttack1Interval, specialAttack2Min,
                specialAttack2Max, specialAttack2Interval, provocationDelay, escapeSpeed, deadEffect, telescopeObj,
                escapeAudio),
         STATE(mSpecialAttack1Time, speciaAttack2Time, mSpecialAttack2Time, IsUseRobotTank, IsTeachSkill));

namespace {

constexpr float kTryRobotAt = 0.9f;  // of its hit points
constexpr float kTeachSkillAt = 0.3f;
constexpr int kRobotTank = 4;
constexpr int kLastEndlessChapter = 24;
constexpr float kEscapeAudioDelay = 2;
constexpr float kCameraReturnSeconds = 0.5f;

}  // namespace

void BossShoePig::OnLoaded(const Json& source) {
    Boss::OnLoaded(source);
    // The attack state uses `curAttackI`, which is 0, 1 or 2, as an index without checking it, so
    // all three attacks must be there.
    if (!carAni || !gunAni || attacks.Count() != 3) {
        source.Fail("needs carAni, gunAni and three attacks: the gun and the two specials");
    }
    if (specialAttack2Max < specialAttack2Min) {
        source.Fail("specialAttack2Max is below specialAttack2Min");
    }
}

void BossShoePig::SubOnEnable() {
    IsUseRobotTank = false;
    IsTeachSkill = false;
    // `SetOverDead` hides the car, so a boss that is used again needs it back, both to be seen and
    // for that method to work again.
    carAni->Owner().Show();
    threePigMgr = Owner().Get<ThreePigMgr>();
    StartEntrance("玩家失控_BossShoePig");
    Tool::SetCoroutine(
        *this, [pigs = threePigMgr] { pigs->SetComeProvocation(); }, provocationDelay);
}

void BossShoePig::SetComeState() {
    PlayState("Walk", StateEnum::Walk);
}

void BossShoePig::OnWounded(HurtType hurtType) {
    if (hurtType == HurtType::Red) {
        for (const Ref<Object>& part : RedBodyTF) {
            part->Show();
        }
    } else if (hurtType != HurtType::NON) {
        SetState(StateEnum::Hurt);
    }
}

// Once it is beaten, a repeat that was still waiting must not call the pigs back from their fall.
void BossShoePig::SetSpecialAttack1() {
    if (isDead) {
        return;
    }
    threePigMgr->SetSpecialAttack(0);
    // Repeats are counted as they start, from the 0 that the announcer pig sets. With
    // `specialAttack1Time` at 2, the first ends with 1 of 2 done and is repeated after the
    // interval; the second ends with 2 of 2 and closes the run.
    mSpecialAttack1Time += 1;
    curAttackI = 1;
    SetState(StateEnum::Attack);
}

void BossShoePig::SetSpecialAttack2() {
    if (isDead) {
        return;
    }
    threePigMgr->SetSpecialAttack(1);
    mSpecialAttack2Time += 1;
    curAttackI = 2;
    SetState(StateEnum::Attack);
}

void BossShoePig::SetSpecialAttack2Times() {
    // The upper bound is left out of the draw: 2 and 4 give 2 or 3. Equal bounds would leave
    // nothing to draw from, so the minimum is taken.
    speciaAttack2Time =
        specialAttack2Max > specialAttack2Min ? Random::Int(specialAttack2Min, specialAttack2Max) : specialAttack2Min;
}

void BossShoePig::SetOverSpecialAttack1() {
    GoOnWithRun(mSpecialAttack1Time, specialAttack1Time, specialAttack1Interval, &BossShoePig::SetSpecialAttack1);
}

void BossShoePig::SetOverSpecialAttack2() {
    GoOnWithRun(mSpecialAttack2Time, speciaAttack2Time, specialAttack2Interval, &BossShoePig::SetSpecialAttack2);
}

void BossShoePig::GoOnWithRun(int done, int wanted, float interval, void (BossShoePig::*repeat)()) {
    SetState(StateEnum::Idle);
    if (done >= wanted) {
        threePigMgr->SetSpecialAttackEnd();
    } else {
        Tool::SetCoroutine(
            *this, [this, repeat] { (this->*repeat)(); }, interval);
    }
}

void BossShoePig::SetTeach() {
    const Data& data = *Data::self;
    if (data.endlessMode || data.isDirectStart || data.selectChapterI != 0) {
        return;
    }
    const float left = static_cast<float>(curHp) / static_cast<float>(maxHp);
    // This is checked on each update, so the flags keep each panel to one opening per fight. Of
    // 1000 hit points, the robot tank is offered at 900 or less and the skill taught at 300 or
    // less.
    if (data.curPlayerI != kRobotTank && left <= kTryRobotAt && !IsUseRobotTank) {
        PanelTryUseRole::OpenPanel(RoleType::T_Tank, kRobotTank, false, false, nullptr);
        IsUseRobotTank = true;
    }
    if (left <= kTeachSkillAt && !IsTeachSkill) {
        PanelTeach::OpenPanel(TeachEnum::Teach_Tank1_Skill, GamePanel::self->playerSkillBtn[0], data.selectChapterI);
        IsTeachSkill = true;
    }
}

void BossShoePig::setDead() {
    if (!isDead) {
        // Set before the routine starts, so further calls do nothing and waiting special attacks
        // give up.
        isDead = true;
        Run(StartDead());
    }
}

Routine BossShoePig::StartDead() {
    threePigMgr->SetDead();
    threePigMgr->SetDown();
    BeInvincible = true;
    BossFrame::TakeControl("玩家失控_BossShoePig");
    // Waiting for the frame's end lets Dead replace a state, such as Hurt, set earlier in the same
    // frame.
    co_await EndOfFrame();
    SetState(StateEnum::Dead);
    Data::self->setAllEnemyDead();
}

void BossShoePig::SetOverDead() {
    // The Dead state calls this on each update once its animation has ended; the hidden car marks
    // the work as done.
    if (!carAni->Owner().IsActive()) {
        return;
    }
    carAni->Owner().Hide();
    if (deadEffect) {
        deadEffect->Show();
    }
    Tool::SetCoroutine(
        *this, [clip = escapeAudio] { SoundEffectMgr::self->SetPlayEffectAC(clip); }, kEscapeAudioDelay);
}

void BossShoePig::SetTelescopeShown(bool isShown) {
    if (telescopeObj) {
        telescopeObj->SetActive(isShown);
    }
}

void BossShoePig::SetOverEscape() {
    // Each pig with an id up to `kLeader` calls this when its escape time is over. Only the first
    // call may count, or `curAttackBossNum` would drop more than once.
    if (!Owner().IsActive()) {
        return;
    }
    Owner().Hide();
    Data& data = *Data::self;
    data.curAttackBossNum -= 1;
    data.curGroundEnemyBionts.Remove(this);
    if (data.endlessMode || data.selectChapterI == kLastEndlessChapter) {
        CameraMgr::self->SetCameraMove(true, 0, 0, 0, kCameraReturnSeconds);
        Player::self->IsDisControl = false;
    }
}

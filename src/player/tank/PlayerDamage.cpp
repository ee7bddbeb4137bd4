// What hits do to the tank; its death and its revival.

#include "engine/core/Log.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "hud/relive/PanelGameRelive.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

namespace {

/// Until the first chapter is passed, hits cost nothing from this share of the hit points down.
constexpr float kBeginnerFloor = 0.8f;

// For this long after SetDead the buttons stay disabled; then FinishDying hides the body and
// offers the revival.
constexpr float kDyingSeconds = 0.1f;
constexpr float kReviveShieldSeconds = 5;
constexpr float kWinHoldInterval = 0.1f;

}  // namespace

// A hit below 1, or on a tank with no hit points left, is dropped, so a dead tank cannot die
// twice.
void Player::SetReceiveAttack(int attack, Vec3 /*force*/, bool /*isCrit*/, HurtType hurtType, float seconds,
                              bool /*isSetDeadLine*/) {
    WDebug::WLog("坦克受到伤害");
    if (attack < 1 || curHp < 1 || IsImmune()) {
        return;
    }
    // The share is taken before the hit: with 100 at most, a beginner at 80 is spared, but at 81 a
    // hit of 50 counts in full and leaves 31. A spared hit still gets its reaction below.
    const float share = static_cast<float>(curHp) / static_cast<float>(maxHp);
    const bool isSpared = GameDataSave::GetPassChapterI() < 0 && share <= kBeginnerFloor;
    if (!isSpared && !Data::self->isDirectStart) {
        curHp -= attack;
    }
    if (curHp < 1) {
        SetDead();
    } else {
        React(hurtType, seconds);
    }
}

// Immunity covers the reaction as well as the damage, because SetReceiveAttack returns before it
// calls React.
bool Player::IsImmune() const {
    return IsInSkillState() || curStateType == StateEnum::FlyAway || isShowTank || isInSkill || IsShiYong ||
           curShieldBuffTime > 0 || IsTransforming() || isMerging || Data::self->isGameWin ||
           Data::self->BeBossComeCamera;
}

// Red only flashes the body and leaves the state alone. The seconds matter for Stun and are
// ignored by the other types.
void Player::React(HurtType hurtType, float seconds) {
    if (hurtType == HurtType::Red) {
        for (const Ref<Object>& flash : redBody) {
            flash->Show();
        }
    } else if (hurtType == HurtType::FlyAway) {
        EndStun();
        SetState(StateEnum::FlyAway);
    } else {
        SetDebuff(hurtType, seconds);
    }
}

void Player::SetDebuff(HurtType hurtType, float DebuffTm) {
    if (hurtType == HurtType::HardHurt) {
        EndStun();
        Switch(HardHurtEffectTF, true);
        SetState(StateEnum::HardHurt);
    } else if (hurtType == HurtType::SpecialHurt) {
        EndStun();
        SetState(StateEnum::SpecialHurt);
    } else if (hurtType == HurtType::Stun) {
        // Set before SetState, since entering Stun copies it into curStunTime. A new stun during
        // an old one restarts the time.
        debuffTm = DebuffTm;
        SetState(StateEnum::Stun);
    }
}

// Gives the controls back as well, which LeaveState does not do when it drops a stun. A hit that
// replaces the stun must therefore call this before SetState, while the state is still Stun.
void Player::EndStun() {
    if (curStateType == StateEnum::Stun) {
        DropStun();
        IsDisControl = false;
    }
}

void Player::DropStun() {
    curStunTime = 0;
    SetDriver(CarTolk::StateType::Idle);
    Switch(stunEffectTF, false);
}

void Player::SetDead() {
    isDead = true;
    Data::self->SetEnemyTarget();
    NormalAttackTF->Hide();
    Data::self->objectPool->SetSpawn(DeadEffect, Owner().Position());
    Data::self->beBtnDisable = true;
    After(kDyingSeconds, [this] { FinishDying(); });
}

void Player::FinishDying() {
    // Released before the test below, so that a tank repaired in the meantime gets its buttons
    // back too.
    Data::self->beBtnDisable = false;
    // The plane's wreck may have opened the offer first, and the tank been repaired on it meanwhile.
    if (!isDead) {
        return;
    }
    MyTFBody->Hide();
    if (Data::self->isDirectStart) {
        Log::Info("主角死了，重新开始吧！");
    } else {
        PanelGameRelive::OpenPanel();
    }
    PlayAnySound(DeadAudio);
}

void Player::SetRevive() {
    Switch(ReviveEffectTF, true);
    PlayAnySound(reviveAC);
    MyTFBody->Show();
    SetInit();
    SetShieldBuff(kReviveShieldSeconds);
    ++Data::self->curReviveNum;
    Data::self->SetEnemyTarget();
    DropStun();
}

// A time of 0 ends the shield and hides its effect.
void Player::SetShieldBuff(float shieldBuffTime) {
    curShieldBuffTime = shieldBuffTime;
    Switch(shieldBuffEffectTF, shieldBuffTime > 0);
}

void Player::SetWinState() {
    Run(HoldForWin());
}

// Lets a running skill finish, looking again every 0.1 seconds, and only then takes the controls
// away.
Routine Player::HoldForWin() {
    while (curStateType == StateEnum::Skill) {
        co_await Seconds(kWinHoldInterval);
    }
    IsDisControl = true;
    SetState(StateEnum::Move);
}

void Player::SetAddCoin(int num) {
    LItemManager::Instance().AddItem(static_cast<int>(ItemEnum::Coin), num);
    if (CoinEffectObj) {
        Data::self->objectPool->SetSpawn(CoinEffectObj, bodyCenterV3, kNoRotation, SpawnParentTF);
    }
}

// The plane's health bar, hits, death and revival.

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/base/WDebug.h"
#include "framework/effects/TurnRed.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/BiontHp.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"
#include "state/GameDataSave.h"

namespace {

constexpr float kFirstPlayHpShare = 0.8f;  // at or below it, a newcomer's plane takes no more damage
constexpr float kReviveProtectionSeconds = 5;

}  // namespace

void FollowC::TakeHpBar() {
    // Returns any bar still held before taking another, so the plane never holds two.
    GiveUpHpBar();
    MyHPTF = Data::self->uiPool->SetSpawn(Data::self->BiontHpObj, bodyCenterV3);
    SetHpInit();
}

void FollowC::SetHpInit() {
    if (!MyHPTF) {
        return;
    }
    BiontHp& bar = *MyHPTF->Get<BiontHp>();
    bar.setFatherTF(*this, BloodBarHeight, HpWarningNum);
    // Without this part set by content, the bar keeps what setFatherTF gave it.
    if (barOver) {
        bar.WorldBiontTF = barOver;
    }
    bar.HpIma->sprite = bar.HpSprite[BiontHp::kPlane];
    MyHPTF->Show();
}

// A hidden bar is free for any other actor to take, so the plane must not keep hold of it.
void FollowC::GiveUpHpBar() {
    if (MyHPTF) {
        Pool::SetRecycleOrDestroy(*MyHPTF);
    }
    MyHPTF = nullptr;
}

bool FollowC::IsImmune() const {
    // These states refuse hits whatever the flags say; in any other state the flags decide.
    switch (curStateType) {
        case StateEnum::FlyShoot_In:
        case StateEnum::FlyShoot_Ready:
        case StateEnum::FlyShoot_Try:
        case StateEnum::AccelerateReady:
        case StateEnum::Accelerate:
            return true;
        default:
            return BeInvincible || Data::self->BeBossComeCamera || bePlayerInSkill || isDead;
    }
}

void FollowC::SetReceiveAttack(int attack, Vec3 /*force*/, bool /*isCrit*/, HurtType hurtType, float /*debuffTm*/,
                               bool /*isSetDeadLine*/) {
    WDebug::WLog("飞机受伤");
    if (IsImmune()) {
        return;
    }
    // The casts matter: in whole numbers, 79 / 100 would be 0.
    const float hpShare = static_cast<float>(curHp) / static_cast<float>(maxHp);
    // The share is taken before the hit, so the hit that crosses the limit counts in full: 81 of
    // 100 less 10 leaves 71, and the next one costs nothing. The plane still reacts to it.
    if (GameDataSave::GetPassChapterI() < 0 && hpShare <= kFirstPlayHpShare) {
        attack = 0;
    }
    if (isShielding) {
        // The shield takes the whole hit, even the one that breaks it: with 5 left, a hit of 20
        // ends the shield but costs no hit points and causes no reaction.
        shieldVal -= attack;
        if (shieldVal <= 0) {
            OverShield();
        }
        return;
    }
    ReactTo(hurtType);
    // With isDirectStart the plane shows that it was hit but loses nothing.
    if (!Data::self->isDirectStart) {
        curHp -= attack;
    }
    if (curHp <= 0) {
        Die();
    }
}

void FollowC::ReactTo(HurtType hurtType) {
    // In the sky the kind of hit makes no difference. While FlyShoot_Hurt lasts, further hits cost
    // hit points without restarting the flash, the sound or the state.
    if (Data::self->beFlyModel) {
        if (curStateType != StateEnum::FlyShoot_Hurt) {
            FlashRed();
            PlayHurtAudio();
            SetState(StateEnum::FlyShoot_Hurt);
        }
    } else if (hurtType == HurtType::HardHurt) {
        PlayHurtAudio();
        SetState(StateEnum::Hurt);
    } else if (hurtType == HurtType::SpecialHurt) {
        SetState(StateEnum::SpecialHurt);
    } else if (hurtType == HurtType::Red) {
        FlashRed();
    }
}

void FollowC::FlashRed() {
    if (turnRed) {
        turnRed->SetTurnRed();
    }
}

void FollowC::PlayHurtAudio() {
    // Calls during the wait are dropped, not queued.
    if (!isCanPlayHurtAC) {
        return;
    }
    isCanPlayHurtAC = false;
    SoundEffectMgr::self->SetPlayEffectAC(greatHurtAudio);
    After(hurtAcCD, [this] { isCanPlayHurtAC = true; });
}

void FollowC::Die() {
    // From here IsImmune refuses further hits, so they can't bring about a second death.
    isDead = true;
    Data::self->SetEnemyTarget();
    SoundEffectMgr::self->SetPlayEffectAC(deadAudioClip);
    if (PlaneDeadBom) {
        PlaneDeadBom->Show();
    }
    GiveUpHpBar();
    SetState(StateEnum::Dead);
    // Among other uses of this flag, SetFlySkill does nothing while it is set.
    Data::self->beBtnDisable = true;
}

void FollowC::Relife() {
    SetBody(true);
    if (relifeeffect) {
        relifeeffect->Show();
    }
    SetInit();
    // IsImmune reads this flag, so hits are refused until the timer clears it.
    BeInvincible = true;
    After(kReviveProtectionSeconds, [this] { BeInvincible = false; });
    if (!reviveAC.empty()) {
        SoundEffectMgr::self->SetPlayEffectAC(Random::Pick(reviveAC));
    }

    // In the sky it stands by until it has flown back in.
    isStandBy = Data::self->beFlyModel;
    SetState(Data::self->beFlyModel ? StateEnum::FlyShoot_In : StateEnum::SpecialStand);
    Data::self->SetEnemyTarget();
    // Doesn't empty the list itself, but takes more time from each virus than it should have left.
    RemoveAllVirus();
    // Drag steps from before the death would otherwise still be waiting for DoMoveTouch.
    movePosList.clear();
}

/*
 * Carries a boss from his entrance to his death. StartEntrance counts him, takes the controls from
 * the player and makes the boss invincible; EndEntrance gives the controls back, closes the arena
 * and lets hits count. The hit that uses up curHp leads by default through OnDefeated to the Dead
 * state, and EndDeath takes him off the count again.
 */
#include "enemies/bosses/frame/Boss.h"

#include "enemies/bosses/frame/BossFrame.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "hud/widgets/UINumber.h"
#include "state/Data.h"

REGISTER(Boss, Enemy, FIELDS(bossEnum, bossType, CurChapterBossHpOfOne, HurtNumY, HurtNumZ, BossCamera));

void Boss::OnLoaded(const Json& source) {
    Enemy::OnLoaded(source);
    if (!isBoss || CurChapterBossHpOfOne <= 0) {
        source.Fail("a boss needs isBoss, and a CurChapterBossHpOfOne above 0");
    }
}

void Boss::StartEntrance(std::string_view reason) {
    Data::self->curAttackBossNum += 1;
    SetEntranceCameraShown(true);
    BossFrame::TakeControl(reason);
    TakeTheStage();
}

void Boss::TakeTheStage() {
    // Settles the layer size first, since the check and the bar below both use it; the loaded
    // value stays if the chapter has no entry.
    CurChapterBossHpOfOne = BossFrame::LayerSize(bossType, CurChapterBossHpOfOne);
    BossFrame::CheckLayerCount(curHp, CurChapterBossHpOfOne);
    BeInvincible = true;
    BossFrame::HoldPartnerAndButtons();
    ShowBar();
}

void Boss::SetComeState() {
    PlayState("Enter", StateEnum::Enter);
}

void Boss::EndEntrance() {
    SetState(StateEnum::Idle);
    SetEntranceCameraShown(false);
    BossFrame::ReleasePlayer();
    BeInvincible = false;
    BossFrame::CloseArena(Owner().Position(), DoorDistance());
}

void Boss::SetEntranceCameraShown(bool isShown) {
    if (BossCamera) {
        BossCamera->SetActive(isShown);
    }
    Data::self->BeBossComeCamera = isShown;
}

// The level may be left during the entrance, and nothing can hurt the player while that camera counts as on.
void Boss::SubDisable() {
    if (BossCamera && BossCamera->IsActive() && Data::self) {
        SetEntranceCameraShown(false);
    }
}

void Boss::ShowBar() const {
    BossFrame::ShowBar(*this, CurChapterBossHpOfOne, bossEnum);
}

void Boss::SetReceiveAttack(int attack, Vec3 /*force*/, bool isCrit, HurtType hurtType, float /*debuffTm*/,
                            bool /*isSetDeadLine*/) {
    // Hits after the last hit point are ignored, so OnDefeated comes once. The last hit may take
    // curHp below 0: 30 less 50 leaves -20, which the bar is given as it is.
    if (attack <= 0 || curHp <= 0 || BeInvincible) {
        return;
    }
    curHp -= attack;
    ShowHit(attack, isCrit);
    ShowBar();
    if (curHp <= 0) {
        OnDefeated();
    } else {
        OnWounded(hurtType);
    }
}

void Boss::ShowHit(int attack, bool isCrit) {
    const float up = Random::Float(-HurtNumY, HurtNumY);
    const float along = Random::Float(-HurtNumZ, HurtNumZ);
    UINumber::ShowDamage(attack, isCrit, bodyCenterV3 + Vec3(0, up, along));
}

void Boss::setDead() {
    if (!isDead) {
        isDead = true;
        SetState(StateEnum::Dead);
    }
}

Routine Boss::StartDead() {
    for (int i = 0; i < _Dead.Count(); i++) {
        SpawnDeathEffect(_Dead[i], /*withSound=*/true, DeathShakesCamera());
        if (i == _Dead.Count() - 1) {
            OnLastDeathEffect();
        }
        co_await Seconds(_Dead[i].EffectCD);
    }
    EndDeath();
}

void Boss::EndDeath() {
    Data::self->curAttackBossNum -= 1;
    Data::self->curGroundEnemyBionts.Remove(this);
    Data::self->setAllEnemyDead();
    Owner().Hide();
}

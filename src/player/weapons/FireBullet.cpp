/*
 * Burns enemies around the tank at intervals while its object is shown. Enabling it clears both
 * timers, so the first Update burns and sounds at once. Each burn takes the enemies in a sphere
 * and keeps those on the side that the tank faces. When the owner's animation leaves "Attack", the
 * object hides itself, and OnDisable then stops the sound.
 */
#include "engine/physics/Physics.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/tank/Player.h"
#include "player/weapons/Combat.h"
#include "state/Data.h"

/// A flame gun: it burns all that is near in front of the tank, for as long as its owner plays "Attack".
class FireBullet : public Component {
public:
    float AttackDistance = 0;  // from the middle of the tank
    HurtType CurHurtType = HurtType::NON;
    float debuffTm = 0;
    float FireCd = 0;  // seconds between burns
    AudioClip AttackAudio;

private:
    void OnCreate() override { MyBiont = Owner().GetInParents<Biont>(); }
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void BurnAllInReach() const;
    void Burn(Biont& victim, Combat::Damage damage) const;
    static bool IsFront(Vec3 point);
    void PlayAudio();

    Ref<Biont> MyBiont;
    bool isReceiveFireAttack = false;  // a burn is cooling down
    float CurReceiveFireAttackTm = 0;
    float tempAudioLength = 0;
};

REGISTER(FireBullet, Component, FIELDS(AttackDistance, CurHurtType, debuffTm, FireCd, AttackAudio));

void FireBullet::OnEnable() {
    isReceiveFireAttack = false;
    CurReceiveFireAttackTm = 0;
    tempAudioLength = 0;
}

void FireBullet::Update() {
    if (!isReceiveFireAttack) {
        CurReceiveFireAttackTm = FireCd;
        BurnAllInReach();
    }
    // Read before the countdown, so the next burn waits for the frame after the one that sees the
    // timer run out. With a FireCd of 0, every frame burns.
    isReceiveFireAttack = CurReceiveFireAttackTm > 0;
    Combat::CountDown(CurReceiveFireAttackTm);
    if (AttackAudio) {
        PlayAudio();
    }
    if (!MyBiont->curAnimatorStateInfo.IsName("Attack")) {
        Owner().Hide();
    }
}

void FireBullet::OnDisable() {
    if (SoundEffectMgr::self) {
        SoundEffectMgr::self->SetStopSpeakAC();
    }
}

void FireBullet::BurnAllInReach() const {
    // Drawn once per burn, so all victims take the same damage and are critical together or not at
    // all.
    const Combat::Damage damage = Combat::RollForTank(Player::self->curAttack);
    const Vec3 center = Player::self->bodyCenterV3;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, AttackDistance, Data::self->enemyLayerMask)) {
        const Ref<Biont> victim = collider->Get<Biont>();
        if (!victim) {
            continue;
        }
        WDebug::WLog("搜索到怪物名称:", victim->Owner().Name(), "怪物是否死亡：", victim->isDead);
        if (IsFront(victim->getbodyCenterV3()) && !victim->BeInvincible) {
            Burn(*victim, damage);
        }
    }
}

void FireBullet::Burn(Biont& victim, Combat::Damage damage) const {
    WDebug::WLog("设置怪物受伤");
    victim.SetReceiveAttack(damage.attack, kZero, damage.isCritical, CurHurtType, debuffTm, false);
    Player::self->SetAddAnger();
    // BurnAllInReach does not skip the dead, so that the flames can go on lifting a corpse.
    if (Combat::IsFloatingCorpse(victim)) {
        WDebug::WLog("设置怪物死亡浮空");
        Combat::KeepAfloat(victim);
    }
}

bool FireBullet::IsFront(Vec3 point) {
    // Only z counts. An enemy exactly level with the tank is in front whichever way it faces.
    const float ahead = point.z - Player::self->bodyCenterV3.z;
    return Player::self->isLookRight ? ahead >= 0 : ahead <= 0;
}

void FireBullet::PlayAudio() {
    if (tempAudioLength > 0) {
        tempAudioLength -= Tool::deltaTime;
        return;
    }
    // The clip's length serves as the wait, so the sound starts again only after it has played
    // through.
    tempAudioLength = AttackAudio.Length();
    SoundEffectMgr::self->SetPlaySpeakAC(AttackAudio);
}

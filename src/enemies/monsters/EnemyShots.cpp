// The shots and hit boxes that need no aim.

#include "enemies/base/AttackStep.h"
#include "enemies/ground/MonsterKinds.h"
#include "enemies/monsters/bomfar.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/tank/Player.h"
#include "state/Data.h"

/// A shot that hurts nobody, and bursts on the scenery.
class NonAttackBullet : public Component {
public:
    AudioClip DeadAudioClip;
    Ref<Object> DestroyObj;
    float MoveSpeed = 0;

private:
    void OnCreate() override { thisTF = Owner(); }

    void Update() override {
        if (Data::self->isGameWin) {
            Pool::SetRecycleOrDestroy(*thisTF);
        }
        thisTF->Translate(kForward * (MoveSpeed * Tool::deltaTime));
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.Layer() != Data::self->sceneLayer) {
            return;
        }
        Data::self->objectPool->SetSpawn(DestroyObj, Owner().Position());
        SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
        Pool::SetRecycleOrDestroy(Owner());
    }

    Ref<Object> thisTF;
};

/// The step of the fox's attack that lets its ice cream go.
class SpawnIceCream : public Component {
public:
    Ref<Object> iceCream;  // a lobbed bomb
    Ref<Monster5> monsterFox;

private:
    void OnEnable() override {
        const Ref<Object> thrown = Data::self->objectPool->SetSpawn(iceCream, Owner().Position());
        if (const Ref<bomfar> bomb = thrown->Get<bomfar>()) {
            bomb->monsterFox = monsterFox;
        }
        if (monsterFox && monsterFox->iceCream) {
            monsterFox->iceCream->Hide();
        }
        Owner().Hide();
    }
};

/// A hit box that hurts the tank once each time it is switched on.
class ZhuangJi : public AttackStep {
public:
    AudioClip attackAC;

private:
    void OnEnable() override {
        isCollider = false;
        damage = isSelfDamege ? damageBase + damageAddWithLevel * Data::self->GetChapterLv() : biont->GetDamage();
    }

    void OnTriggerEnter(Collider& other) override {
        if (isCollider || !other.Get<Player>()) {
            return;
        }
        isCollider = true;
        SoundEffectMgr::self->SetPlayEffectAC(attackAC);
        Player::self->SetReceiveAttack(damage, kZero, false, attackType, debuffTm, false);
        Owner().Hide();
    }

    int damage = 0;
    bool isCollider = false;  // it has hit since it was switched on
};

REGISTER(NonAttackBullet, Component, FIELDS(DeadAudioClip, DestroyObj, MoveSpeed));
REGISTER(SpawnIceCream, Component, FIELDS(iceCream, monsterFox));
REGISTER(ZhuangJi, AttackStep, FIELDS(attackAC));

#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"

/// A shot that takes aim at the plane, or at the tank if there is none, and then flies straight. It needs a timed
/// recycler for when it misses.
class AimedShot : public Component {
public:
    float attackspeed = 0;
    int attackhurtval = 0;
    int attacksadd = 0;  // for each chapter level
    HurtType attacktype = HurtType::NON;
    bool isForEye = false;  // it flies the way it was spawned
    AudioClip flyAC;
    Ref<Object> bom;  // spawned where it hits; may be empty
    AudioClip bomAC;

    Ref<Biont> obj;  // what it last aimed at
    Vec3 targetDir;
    float curang = 0;  // degrees up or down from straight ahead

private:
    void OnEnable() override {
        SoundEffectMgr::self->SetPlayEffectAC(flyAC);
        if (isForEye) {
            return;
        }
        if (FollowC::self) {
            obj = FollowC::self;
        } else if (Player::self) {
            obj = Player::self;
        }
        if (obj) {
            AimAt(obj->Owner());
        }
    }

    void AimAt(const Object& target) {
        targetDir = target.Position() - Owner().Position();
        const float angle = Angle(targetDir, -kForward);
        curang = targetDir.y < 0 ? -angle : angle;
        Owner().SetLocalEulerAngles({curang + 180, 0, 0});
    }

    void Update() override {
        const float stride = attackspeed * Tool::deltaTime;
        const auto hit = Physics::Raycast(Owner().Position(), Owner().Forward(), stride);
        if (hit && hit->collider->Owner().Layer() == Data::self->playerLayer) {
            Strike(hit->collider->Get<Biont>());
        } else {
            Owner().Translate(kForward * stride);
        }
    }

    void Strike(Ref<Biont> victim) const {
        if (bom) {
            Data::self->objectPool->SetSpawn(bom, Owner().Position());
            SoundEffectMgr::self->SetPlayEffectAC(bomAC);
        }
        if (victim) {
            const int damage = attackhurtval + attacksadd * Data::self->GetChapterLv();
            victim->SetReceiveAttack(damage, kZero, false, attacktype, 0, false);
        }
        Pool::SetRecycleOrDestroy(Owner());
    }
};

/// An aimed shot without a burst, which may keep its spawner's aim.
class Monster7Bullet : public AimedShot {};

/// An aimed shot with a burst.
class Monster8Bullet : public AimedShot {};

/// An aimed shot with a silent burst.
class Monster9Bullet : public AimedShot {};

REGISTER(AimedShot, Component, FIELDS(attackspeed, attackhurtval, attacksadd, attacktype));
REGISTER(Monster7Bullet, AimedShot, FIELDS(flyAC, isForEye));
REGISTER(Monster8Bullet, AimedShot, FIELDS(flyAC, bom, bomAC));
REGISTER(Monster9Bullet, AimedShot, FIELDS(bom));

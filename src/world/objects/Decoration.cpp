/*
 * Lets shots disturb scenery in two ways: one prop counts its health down and is blown away by the
 * hit that uses it up, while the other takes a fixed shove and plays a sound for each bullet that
 * enters its trigger.
 */
#include "world/objects/Decoration.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Layers.h"
#include "framework/sound/SoundEffectMgr.h"

REGISTER(Decoration, Component, FIELDS(maxHP, force, thisRigidbody), STATE(isDead));
REGISTER(CheckBoxBullet, Component, FIELDS(mRigi, knockAC));

namespace {

constexpr float kBlowUpwards = 0.8f;
const Vec3 kBulletKnock{1500, 1500, 1500};

}  // namespace

void Decoration::ReceiveAttack(int attack, Vec3 explosionPosition) {
    if (isDead) {
        return;
    }
    maxHP -= attack;
    // With maxHP 10, three hits of 4 leave 6, 2 and -2, so the third one blows it away.
    if (maxHP > 0) {
        return;
    }
    Log::Info("没血了");
    isDead = true;
    if (thisRigidbody) {
        thisRigidbody->AddExplosionForce(force, explosionPosition, 0, kBlowUpwards);
    }
}

void CheckBoxBullet::OnCreate() {
    // A body listed in content wins; the object's own is the fallback.
    if (!mRigi) {
        mRigi = Get<Rigidbody>();
    }
}

void CheckBoxBullet::OnTriggerEnter(Collider& other) {
    if (mRigi && other.Layer() == Layers::Index("Bullet")) {
        mRigi->AddForce(kBulletKnock);
        SoundEffectMgr::self->SetPlayEffectAC(knockAC);
    }
}

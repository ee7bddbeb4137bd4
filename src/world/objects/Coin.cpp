/*
 * Homes a coin on the body centre of the tank or plane and, on contact, pays it out, plays its
 * sound and hides it. In the sky the coin is a trigger without gravity and is listed in Data for
 * the magnet; on the ground it is a solid body that falls. OnEnable chooses between the two at
 * each showing, and OnDisable ends the throw and the listing.
 */
#include "world/objects/Coin.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"

ENUM(Coin::CoinEnum, GoldCoin, SilverCoin);
REGISTER(Coin, Component,
         FIELDS(_coinEnum, coinAC, ExplodeRadiusMin, ExplodeRadiusMax, ExplodeHighMin, ExplodeHighMax, MoveTm, speed),
         STATE(IsCanCoinMove));

namespace {

constexpr int kGoldValue = 3;
constexpr int kSilverValue = 1;
constexpr float kVolume = 0.8f;

}  // namespace

void Coin::OnLoaded(const Json& source) {
    if (!Has<Collider>() || !Has<Rigidbody>()) {
        source.Fail("a coin needs a collider and a Rigidbody");
    }
}

void Coin::OnEnable() {
    const bool isInSky = Data::self->beFlyModel;
    Get<Collider>()->isTrigger = isInSky;
    Get<Rigidbody>()->useGravity = !isInSky;
    if (isInSky) {
        Data::self->AddToAttract(this);
    }
    IsCanCoinMove = true;
}

void Coin::OnDisable() {
    // A throw that outlived this life would drag the copy about in its next one.
    Tween::KillAll(Owner());
    if (Data::self) {
        // Runs whichever mode OnEnable saw, so a ground coin that was never listed comes through
        // here too.
        Data::self->RemoveFromAttract(this);
    }
}

void Coin::Update() {
    const Ref<Biont> collector = Data::self->beFlyModel ? Ref<Biont>(FollowC::self) : Ref<Biont>(Player::self);
    // The tank must exist even when the plane is the collector, because ColliderPlayer pays
    // through Player::self.
    if (IsCanCoinMove && Player::self && collector) {
        Owner().SetPosition(MoveTowards(GetPos(), collector->bodyCenterV3, speed * Tool::deltaTime));
    }
}

// Two tweens run side by side, one for each axis. The side is drawn once: from z 10 with a drawn
// radius of 2, the coin goes to z 12 or z 8.
void Coin::CoinExplode() {
    const float side = Random::Int(0, 100) >= 50 ? 1 : -1;
    const Vec3 from = GetPos();
    Tween::MoveZ(Owner(), from.z + side * Random::Float(ExplodeRadiusMin, ExplodeRadiusMax), MoveTm);
    Tween::MoveY(Owner(), from.y + Random::Float(ExplodeHighMin, ExplodeHighMax), MoveTm);
}

void Coin::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Data::self->playerLayer) {
        ColliderPlayer();
    }
}

// A ground coin is not a trigger, so its contacts arrive here and go through the same layer test.
void Coin::OnCollisionEnter(const Collision& collision) {
    OnTriggerEnter(collision.other);
}

void Coin::ColliderPlayer() {
    Player::self->SetAddCoin(_coinEnum == CoinEnum::GoldCoin ? kGoldValue : kSilverValue);
    SoundEffectMgr::self->SetPlayEffectAC(coinAC, kVolume);
    Owner().Hide();
}

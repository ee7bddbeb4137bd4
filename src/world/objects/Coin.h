#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "world/objects/IAttract.h"

/// A coin that flies to the tank or, in the sky, to the plane.
class Coin : public Component, public IAttract {
public:
    enum class CoinEnum { GoldCoin, SilverCoin };

    CoinEnum _coinEnum = CoinEnum::GoldCoin;
    AudioClip coinAC;
    float ExplodeRadiusMin = 0;  // how far along the level a dropped coin is thrown
    float ExplodeRadiusMax = 0;
    float ExplodeHighMin = 0;  // and how high
    float ExplodeHighMax = 0;
    float MoveTm = 1;  // seconds of that throw
    float speed = 30;  // of homing

    bool IsCanCoinMove = false;

    /// Throws a freshly dropped coin up and to one side.
    void CoinExplode();

    /// Collects it.
    void ColliderPlayer();

    // A coin homes from the moment it is shown, so neither the magnet nor the speed-up has anything to add.
    void SetBeAttract() override {}
    void SetDouble(float /*speedAdd*/) override {}
    Vec3 GetPos() const override { return Owner().Position(); }

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

/*
 * Joins two roles in one pickup: a flying object with the life cycle of ObjectBase, and a target
 * that the magnet reaches through IAttract. propType decides which of the durations is used.
 */
#pragma once

#include "enemies/fly/ObjectBase.h"
#include "engine/audio/AudioClip.h"
#include "world/objects/IAttract.h"

/// A pickup of the fly mode.
class Props : public ObjectBase, public IAttract {
public:
    enum class PropType { Accelerate, Shield, Magnet, Shotgun, Gem };

    PropType propType = PropType::Accelerate;
    float attractSpeed = 0;  // when the magnet pulls it
    float accelerateTm = 0;  // how long each kind lasts
    float attractTm = 10;
    float shieldTm = 0;
    int shieldVal = 0;
    AudioClip propAC;

    bool isBeAttract = false;

    void SetBeAttract() override;
    Vec3 GetPos() const override { return Owner().Position(); }
    void SetDouble(float speedAdd) override { SetDoubleSpeed(speedAdd); }

private:
    void OnInit() override;
    void OnDispose() override;
    void UpdateLogic() override;
    // A caught prop moves at attractSpeed towards the plane, so from then on it refuses the
    // speed-up.
    bool GetIsCanDoubleSpeed() const override { return !isBeAttract; }
    void OnTriggerEnter(Collider& other) override;

    void Apply() const;
};

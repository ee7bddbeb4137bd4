#pragma once

#include "engine/scene/Component.h"

class Player;

/// The mount of a robot's gun: it holds the gun level, whatever the limbs above it do, and pitches it at the target.
class SetGunTFRotate : public Component {
public:
    Ref<Object> GunTF;
    Ref<Player> playerSelf;

    /// One frame's turn. Answers true while it aims, and false while it eases back to rest.
    bool UpdateRotate(bool beAttack);

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;

    // Taken once: a robot that is hidden while it aims would come back with that aim as its rest.
    Quat restOfMount;
    Quat restOfGun;
};

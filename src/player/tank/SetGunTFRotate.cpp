/*
 * Turns the mount and gun while the robot attacks or moves, and otherwise returns them to the
 * rotations stored at creation. UpdateRotate must be called every frame.
 */
#include "player/tank/SetGunTFRotate.h"

#include "engine/reflect/Register.h"
#include "player/tank/Aiming.h"
#include "player/tank/Player.h"

REGISTER(SetGunTFRotate, Component, FIELDS(GunTF, playerSelf));

void SetGunTFRotate::OnLoaded(const Json& source) {
    if (!GunTF) {
        source.Fail("a gun mount needs its GunTF");
    }
}

void SetGunTFRotate::OnCreate() {
    if (!playerSelf) {
        playerSelf = Owner().GetInParents<Player>();
    }
    restOfMount = Owner().LocalRotation();
    restOfGun = GunTF->LocalRotation();
}

bool SetGunTFRotate::UpdateRotate(bool beAttack) {
    using enum Player::StateEnum;
    const Player& player = *playerSelf;
    const bool mayAim =
        player.curStateType == Move || player.curStateType == Attack || player.curStateType == SpecialAttack;
    if (mayAim && (beAttack || player.beMoveIng)) {
        // World angles, so the yaw is 0 or 180 whatever the parents' rotation. This comes before
        // the aim, which reads the gun's position.
        Owner().SetEulerAngles({0, player.isLookRight ? 0 : 180, 0});
        Aiming::TurnToward(*GunTF, beAttack ? player.AimFrom(GunTF->Position()) : kForward);
        return true;
    }
    Owner().SetLocalRotation(restOfMount);
    // The gun eases back at half the aiming rate, while the mount snaps.
    Aiming::EaseTo(*GunTF, restOfGun, Aiming::kRate / 2);
    return false;
}

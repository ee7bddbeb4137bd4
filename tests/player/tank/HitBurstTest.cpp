#include "tests/player/tank/TankTest.h"

namespace {

using HitBurst = TankTest;

// The camera looks from +x. Whichever way the tank faces, and whichever way it faced when the last burst went out, a
// hard hit bursts on the camera's side of its nose.
TEST_F(HitBurst, AHardHitBurstsOnTheNoseThatTheCameraSeesEitherWayTheTankFaces) {
    Player& tank = Arrive();
    for (const bool isRight : {false, true, true, false, false, true}) {
        tank.SetRotation(isRight);
        RunSeconds(1);
        Hit(HurtType::HardHurt);
        const Vec3 burst = tank.HardHurtEffectTF->Position() - tank.Owner().Position();
        EXPECT_GT(burst.x, 2) << isRight;
        EXPECT_GT(isRight ? burst.z : -burst.z, 3) << isRight;
    }
}

}  // namespace

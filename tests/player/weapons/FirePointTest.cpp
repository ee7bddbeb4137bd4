#include "tests/player/weapons/WeaponTest.h"

namespace {

class FirePointTest : public WeaponTest {
protected:
    /// The first of the starter's shells that is in flight, if any.
    static Ref<Object> FlyingShell() {
        for (const Ref<Object>& shell : CopiesOf("tank_shell")) {
            if (shell->IsShown()) {
                return shell;
            }
        }
        return nullptr;
    }
};

// The barrel only swings up once the tank fires, and eases there; the sight has followed the target all along, so even
// the first shell leaves toward it. Either way the tank faces, and straight ahead again once the target has fallen.
TEST_F(FirePointTest, TheStartersFirstShellLeavesTowardAHighTargetWhileTheBarrelStillRests) {
    Player& tank = *Player::self;
    const Ref<Object> sight = tank.GunTF->Parent()->Find("Sight");
    for (const bool isRight : {true, false}) {
        tank.SetRotation(isRight);
        const Ref<TargetDummy> dummy = AddDummy(Ahead(isRight ? 20 : -20, 16));
        const auto toDummy = [&](const Object& from) { return dummy->GetShootTarPos() - from.Position(); };
        RunSeconds(1);
        EXPECT_LT(Angle(sight->Forward(), toDummy(*sight)), 3) << isRight;
        EXPECT_GT(Angle(tank.GunTF->Forward(), toDummy(*tank.GunTF)), 12) << isRight;

        tank.SetControlAttack(true);
        for (int frame = 0; frame < 45 && !FlyingShell(); frame++) {
            RunFrames(1);
        }
        const Ref<Object> shell = FlyingShell();
        ASSERT_TRUE(shell) << isRight;
        EXPECT_LT(Angle(shell->Forward(), toDummy(*shell)), 6) << isRight;
        tank.SetControlAttack(false);

        dummy->isDead = true;
        RunSeconds(1);
        EXPECT_LT(Angle(sight->Forward(), tank.Owner().Forward()), 3) << isRight;
        Data::self->curGroundEnemyBionts.clear();
    }
}

}  // namespace

/*
 * Fires the gun and launcher of an idle plane, and a bare missile from the pool, and reads the
 * result from what the dummy wrote down: how many blows, how strong and of which kind. The plane
 * does not pick its own targets here, so each test sets them by hand before showing a weapon;
 * showing it is what fires it.
 */
#include "player/plane/FollowC.h"
#include "player/weapons/Combat.h"
#include "tests/player/weapons/WeaponTest.h"

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using PlaneWeaponTest = WeaponTest;
using Blow = TargetDummy::Blow;

TEST_F(PlaneWeaponTest, TheGunFiresItsBurstsAtTheTargetAndHidesItself) {
    FollowC& plane = AddIdlePlane();
    const Ref<TargetDummy> dummy = AddDummy(Ahead(30));
    plane.existShootBiont = dummy;
    plane.shootTargetPos = dummy->bodyCenterV3;
    plane.normalAttack->Show();
    RunSeconds(1);
    EXPECT_FALSE(plane.normalAttack->IsActive());
    EXPECT_THAT(dummy->blows, SizeIs(3));
    EXPECT_THAT(dummy->blows, Each(Field(&Blow::attack, plane.GetDamage())));
    EXPECT_THAT(dummy->blows, Each(Field(&Blow::hurtType, HurtType::Red)));

    // The aim point goes up to height 30 while the dummy stays at 4 and is still the plane's
    // chosen enemy. The count stays at 3, so the shots fly to the point and not to the enemy.
    plane.shootTargetPos = Ahead(30, 30);
    plane.normalAttack->Show();
    RunSeconds(2);
    EXPECT_THAT(dummy->blows, SizeIs(3));
    EXPECT_THAT(StillFlying(), IsEmpty());
}

TEST_F(PlaneWeaponTest, TheMissileHomesEitherWayAndDealsTheSameEachTime) {
    FollowC& plane = AddIdlePlane();
    for (const Vec3& place : {Ahead(30), Ahead(-20), Ahead(25, 30), Ahead(14)}) {
        const Ref<TargetDummy> dummy = AddDummy(place);
        plane.existShootBiont = dummy;
        // A place behind the tank, such as Ahead(-20), turns the plane by 180 degrees first.
        plane.Owner().SetEulerAngles({0, place.z < TankZ() ? 180 : 0, 0});
        plane.followCskill->Show();
        EXPECT_FALSE(plane.followCskill->IsActive());
        RunSeconds(1.5f);
        ASSERT_THAT(dummy->blows, SizeIs(1));
        EXPECT_EQ(dummy->blows[0].attack, 34 + 6 * Combat::PlaneLevel());
        EXPECT_EQ(dummy->blows[0].hurtType, HurtType::HardHurt);
    }
    // Four launches leave one copy, because each missile is back in the pool before the next
    // launch.
    EXPECT_THAT(CopiesOf("carrot_missile"), SizeIs(1));
}

TEST_F(PlaneWeaponTest, AMissileWithoutATargetGathersSpeedFromItsLaunch) {
    AddIdlePlane();
    const Ref<Object> missile = Shoot("weapons/shots/carrot_missile", Ahead(0, 15));
    // From rest, half of 180 times 0.5 squared is 22.5, the distance expected below.
    RunSeconds(0.5f);
    // 180 units a second squared
    EXPECT_THAT(missile->Position(), IsNear(Ahead(22.5f, 15), 3));
    RunSeconds(2);
    EXPECT_FALSE(missile->IsShown());
}

}  // namespace

/*
 * Launches airships at a chosen distance from the tank and follows them from their first drop
 * until they leave the view. Launch builds the ship from a JSON text, and the tests then step the
 * game and watch the count of living enemies that Data keeps. The ship itself is part of that
 * count, so the numbers expected are one higher while it is there. The fixture sets GameStart
 * beforehand, because a ship hangs still without it.
 */
#include "enemies/droppers/feiting.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/Tool.h"
#include "state/Data.h"
#include "tests/enemies/MonsterFightTest.h"
#include "world/camera/CameraMgr.h"

namespace {

class AirshipTest : public MonsterFightTest {
protected:
    AirshipTest() { ChapterMgr::self->GameStart = true; }

    // The text is a format string, so literal JSON braces are doubled and only the single pairs
    // take values.
    Ref<feiting> Launch(float ahead, int monsterNum = 3, float speed = 25) {
        return Spawn(fmt::format(R"({{ "base": "monsters/airship", "at": [0, 0, {}],
                                       "with": {{ "monsterNum": {}, "speed": {} }} }})",
                                 TankZ() + ahead, monsterNum, speed))
            ->Get<feiting>();
    }

    static float Alive() { return Data::self->curAttakEnemyNum; }

    static bool HatchInView(const feiting& ship) {
        return CameraMgr::self->IsInCameraViewZ(ship.throwpoint->Position().z, 0);
    }

    /// Whether it goes within that time, and just as its tail passes that corner of the view.
    bool Leaves(const Ref<feiting>& ship, float seconds, int corner) {
        // The positions are copied on each frame in which the ship is still shown, because they
        // can't be read from it once it has gone.
        float tailZ = 0;
        float edgeZ = 0;
        const bool isGone = Within(seconds, [&] {
            // The reference is tested before Owner() is called on it, since the ship may have been
            // destroyed and not just hidden.
            if (!ship || !ship->Owner().IsShown()) {
                return true;
            }
            tailZ = ship->tail->Position().z;
            edgeZ = CameraMgr::self->getCornersPos()[corner].z;
            return false;
        });
        constexpr float kStep = 1;  // that it moves in a frame, at most
        EXPECT_NEAR(tailZ, edgeZ, kStep);
        return isGone;
    }
};

TEST_F(AirshipTest, ItDropsItsMonstersOneByOneOnceInViewAndGoesPastTheLeftEdge) {
    const Ref<feiting> ship = Launch(110, 3, 12);
    EXPECT_EQ(ship->Owner().Position().y, 26);
    EXPECT_LT(ship->Owner().Forward().z, -0.99f);
    EXPECT_EQ(Alive(), 1);

    ASSERT_TRUE(Within(5, [&] { return HatchInView(*ship); }));
    // The drop is timed from one frame after the hatch came into view, and the 0.1 second
    // tolerance absorbs the frame steps.
    RunFrames(1);
    const float seen = Tool::time;
    ASSERT_TRUE(Within(3, [] { return Alive() == 2; }));
    EXPECT_NEAR(Tool::time - seen, ship->throwCD, 0.1f);
    const Ref<Biont> dropped = Data::self->curGroundEnemyBionts.Last();
    EXPECT_EQ(dropped.As<Enemy>()->curStateType, Enemy::StateEnum::Born);
    EXPECT_NEAR(dropped->Owner().Position().y, 26 - 3, 1);

    // Three monsters and the ship make 4; once the ship has left, 3 remain.
    ASSERT_TRUE(Within(4, [] { return Alive() == 4; }));
    // The extra seconds would reveal a fourth drop.
    RunSeconds(3);
    EXPECT_EQ(ship->throwedNum, 3);
    EXPECT_EQ(Alive(), 4);
    ASSERT_TRUE(Leaves(ship, 15, 0));
    EXPECT_EQ(Alive(), 3);
}

TEST_F(AirshipTest, WithoutMonstersItStillCountsUntilItHasGone) {
    const Ref<feiting> ship = Launch(110, 0);
    RunSeconds(4);
    EXPECT_EQ(Alive(), 1);
    ASSERT_TRUE(Leaves(ship, 12, 0));
    EXPECT_EQ(Alive(), 0);
}

TEST_F(AirshipTest, ATriggerThatCalledAnAirshipOnceGoneDoesNothingWhenPassedAgain) {
    const Ref<Object> call = Spawn(fmt::format(R"({{ "at": [0, 0, {}], "children": [
        {{ "name": "Ship", "base": "monsters/airship", "at": [0, 0, 70], "active": false,
           "with": {{ "monsterNum": 0, "speed": 60 }} }},
        {{ "BoxCollider": {{ "size": [20, 40, 10], "isTrigger": true }}, "MonsterBoxTrigger": {{ "monsterBox": "Ship" }} }}
    ] }})",
                                               TankZ()));
    const Ref<Object> ship = call->Find("Ship");
    RunFrames(2);
    ASSERT_TRUE(ship->IsShown());
    ASSERT_TRUE(Within(8, [&] { return !ship; }));
    EXPECT_EQ(Alive(), 0);

    // Backing out by 80 and returning makes a second contact with the trigger, whose ship no
    // longer exists by then. The frames in between let the trigger notice each move.
    Player::self->Owner().MoveBy({0, 0, -80});
    RunFrames(3);
    Player::self->Owner().MoveBy({0, 0, 80});
    RunFrames(3);
    EXPECT_EQ(Alive(), 0);
}

TEST_F(AirshipTest, BeforeThePlayBeginsItHangsStill) {
    ChapterMgr::self->GameStart = false;
    const Ref<feiting> ship = Launch(45);
    const Vec3 place = ship->Owner().Position();
    RunSeconds(3);
    EXPECT_EQ(ship->Owner().Position(), place);
    EXPECT_EQ(Alive(), 1);
}

TEST_F(AirshipTest, OneThatFliesTowardTheFarEndGoesPastTheRightEdge) {
    // Starting 90 behind the tank, the ship faces +z, so it is corner 1 that its tail passes and
    // not corner 0.
    const Ref<feiting> ship = Launch(-90, 1, 40);
    EXPECT_GT(ship->Owner().Forward().z, 0.99f);
    ASSERT_TRUE(Leaves(ship, 10, 1));
    EXPECT_EQ(Alive(), 1) << "the one it dropped";
}

}  // namespace

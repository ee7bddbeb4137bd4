/*
 * Starts the first chapter, lets it swap the player's tank for the prepared robot, and checks the
 * saved state and the places of all concerned.
 */
#include "flow/boot/GamePlayers.h"
#include "flow/chapters/ChapterMgr.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "player/tank/Player_CarAndRobot.h"
#include "state/Data.h"
#include "tests/game_support/LevelTest.h"

namespace {

using CreatNewPlayerTest = LevelTest;

TEST_F(CreatNewPlayerTest, TheFirstChapterPutsItsPreparedRobotInPlaceAndSendsThePartnerAway) {
    StartLevel(0);
    const int tankBefore = Data::self->curPlayerI;
    const Ref<Object> prepared = GamePlayers::self->tryGameObj;
    ASSERT_TRUE(prepared);
    // Were the tank already this one, the later check of the current tank would pass without a
    // swap.
    ASSERT_NE(tankBefore, Data::XunKaiSaiCheID);
    const Ref<Player> robot = prepared->Get<Player_CarAndRobot>()->playerRobort;
    const Ref<Player> car = prepared->Get<Player_CarAndRobot>()->playerCar;
    // Read before the swap, because Player::self points to the robot afterwards.
    const Vec3 where = Player::self->Owner().Position();
    ASSERT_TRUE(FollowC::self);

    ChapterMgr::self->SwitchPlayer();
    RunUntil([&] { return Player::self == robot; });

    EXPECT_FALSE(GamePlayers::self->tryGameObj);
    EXPECT_TRUE(robot->Owner().IsShown());
    EXPECT_FALSE(car->Owner().IsShown());
    EXPECT_TRUE(robot->IsShiYong);
    EXPECT_NEAR(robot->Owner().Position().x, where.x, 0.5f);
    EXPECT_EQ(Data::self->curPlayerI, Data::XunKaiSaiCheID);
    EXPECT_EQ(Data::self->tryLastPlayerI, tankBefore);
    EXPECT_FALSE(Data::self->beBtnDisable);
    // The partner is still allowed to exist when the swap completes, and must be gone two frames
    // later.
    RunFrames(2);
    EXPECT_FALSE(FollowC::self);
}

}  // namespace

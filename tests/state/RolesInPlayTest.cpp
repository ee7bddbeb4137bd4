/*
 * Checks which hit points of the roles in play reach the saved data. The tests start level 1, set
 * curHp on the live Player or FollowC, and call UpdateGamePlayRoleHp to store it.
 */
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/storage/LPlayerUtils.h"
#include "tests/game_support/LevelTest.h"

namespace {

class RolesInPlayTest : public LevelTest {
protected:
    RolesInPlayTest() { StartLevel(1); }

    Data& data = *Data::self;
};

TEST_F(RolesInPlayTest, WoundsAreStoredButNeverBelowZero) {
    Player::self->curHp = -30;
    FollowC::self->curHp = 17;
    data.UpdateGamePlayRoleHp();
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(LPlayerUtils::GetInt("Player0Hp", -1), 0);
    EXPECT_EQ(LPlayerUtils::GetInt("FollowC0Hp"), 17);
}

TEST_F(RolesInPlayTest, ATrialPlaneTakesThePartnersPlaceAndItsWoundsAreNotStored) {
    for (int id = 1; id < Data::MaxFollowC; ++id) {
        SCOPED_TRACE(id);
        // Kept to see the replaced plane go: the reference turns false once its object is gone.
        const Ref<FollowC> old = FollowC::self;
        const Vec3 place = old->Owner().Position();
        const int wholeHp = data.FollowCPropertys[id].HpAt(1);
        data.CreatNewPlane(id);
        EXPECT_THAT(FollowC::self->Owner().Position(), IsNear(place));
        EXPECT_EQ(data.tryLastFollowCI, id - 1);
        EXPECT_EQ(data.curFollowCI, id);

        RunSeconds(0.5f);
        EXPECT_FALSE(old);
        ASSERT_TRUE(FollowC::self);
        EXPECT_EQ(FollowC::self->id, id);
        EXPECT_EQ(FollowC::self->curHp, wholeHp);

        FollowC::self->curHp = 1;
        data.UpdateGamePlayRoleHp();
        // The wound of 1 stays with the trial plane, and the saved value is still the full one.
        EXPECT_EQ(data._saveFollowC[id].Hp, wholeHp);
    }
}

}  // namespace

/*
 * Fires single enemy shots in a running level and checks where they go and whom they hurt. Fire
 * takes a shot from the pool at a given place, and damage is read as a drop below the large health
 * that the fixture gives tank and plane. Positions are set relative to the tank, so the tests
 * don't depend on where the level puts it.
 */
#include "enemies/monsters/bomfar.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"

namespace {

/// Shots in a level with the tank and its plane.
class EnemyShotsTest : public LevelTest {
protected:
    EnemyShotsTest() {
        StartLevel(3);
        for (const Ref<Biont>& role : {Ref<Biont>(Player::self), Ref<Biont>(FollowC::self)}) {
            role->maxHp = kPlenty;
            role->curHp = kPlenty;
        }
    }

    // So much health that no hit here kills, while any loss still shows.
    static constexpr int kPlenty = 1000000;

    static Vec3 TankAt() { return Player::self->Owner().Position(); }

    static Ref<Object> Fire(const std::string& shot, Vec3 at) {
        return Data::self->objectPool->SetSpawn(Templates::Get("monsters/shots/" + shot), at);
    }

    static bool IsHurt(const Biont& role) { return role.curHp < kPlenty; }
};

TEST_F(EnemyShotsTest, AnAimedShotGoesForThePlaneAndFliesOnThroughWhatIsNotThePlayers) {
    FollowC::self->Owner().SetPosition(TankAt() + Vec3{0, 14, 0});
    RunFrames(1);
    const Vec3 start = TankAt() + Vec3{0, 4, 40};
    // The crate blocks the direct line: 15 of the 40 toward the plane, the shot is about 4 + 10 *
    // 15 / 40 = 7.75 up, well inside a box 30 high.
    Spawn(fmt::format(R"({{"name": "Crate", "at": [0, 8, {}], "BoxCollider": [6, 30, 2]}})", start.z - 15));
    const Ref<Object> sting = Fire("sting", start);
    const Vec3 toPlane = Normalized(FollowC::self->Owner().Position() - start);
    // This allows less than 3 degrees of error, too little for a shot aimed at the tank, 14 below
    // the plane.
    EXPECT_GT(Dot(sting->Forward(), toPlane), 0.999f);
    RunUntil([&] { return !sting->IsShown(); }, 3);
    EXPECT_TRUE(IsHurt(*FollowC::self));
    EXPECT_FALSE(IsHurt(*Player::self));
}

TEST_F(EnemyShotsTest, ABombFallsTwentyBelowWithoutGroundAndKeepsItsZWhileTheTankIsDead) {
    struct Case {
        float height;
        bool isTankDead;
        Vec3 landing;
    };
    const Vec3 start = TankAt() + Vec3{0, 0, 30};
    // From 10 up the bomb lands at 0; from 400 it stops 20 lower, at 380. Both end at the tank's
    // z, while with a dead tank the bomb keeps the z it started from.
    for (const Case& fall : {Case{10, false, {0, 0, TankAt().z}}, Case{400, false, {0, 380, TankAt().z}},
                             Case{10, true, {0, 0, start.z}}}) {
        SCOPED_TRACE(fall.height);
        Player::self->isDead = fall.isTankDead;
        Player::self->BeInvincible = true;
        const Ref<Object> bomb = Fire("ice_cream", start + Vec3{0, fall.height, 0});
        RunSeconds(3);
        if (bomb->IsShown()) {
            EXPECT_THAT(bomb->Position(), IsNear(fall.landing, 0.6f));
        } else {
            // It burst on the tank's nose.
            EXPECT_NEAR(bomb->Position().z, fall.landing.z, Player::self->myTFWidth + 2);
        }
        // The tank is revived and the pool's objects are hidden, so that no case affects the next.
        Player::self->isDead = false;
        Data::self->objectPool->SetHideAll();
    }
}

TEST_F(EnemyShotsTest, AContactHitBoxHurtsOnlyTheTankAndOnlyOnceEachTimeItIsShown) {
    const Ref<Object> box = Spawn(R"({"active": false, "layer": "Enemy",
                                      "BoxCollider": { "size": [40, 40, 40], "isTrigger": true },
                                      "ZhuangJi": { "isSelfDamege": true, "damageBase": 7, "attackType": "Red" }})");
    // The box reaches 20 to each side and so covers the plane 8 above as well; that the plane
    // stays unhurt is down to the box's choice of target.
    box->SetPosition(TankAt());
    FollowC::self->Owner().SetPosition(TankAt() + Vec3{0, 8, 0});
    for (int time = 1; time <= 2; ++time) {
        box->Show();
        RunSeconds(0.5f);
        EXPECT_FALSE(box->IsShown());
        // The loss adds up to 7 after the first showing and 14 after the second, though each
        // contact lasts for many frames.
        EXPECT_EQ(kPlenty - Player::self->curHp, 7 * time);
        EXPECT_FALSE(IsHurt(*FollowC::self));
    }
}

}  // namespace

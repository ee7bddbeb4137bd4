/*
 * Meets the fat king in a zone and checks his entrance, his three attacks, and what a death on
 * either side does to them. Most tests get him from Face(), idle at his spot with an endless
 * cooldown, so that he attacks when the test says so. They then follow him by waiting for his
 * states in the order he passes through them. Once he is home the cooldown is set to infinity
 * again, before the next attack is started by hand. Attack 0 is the stomp, 1 the charge and 2 the
 * leap.
 */
#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/vrk/BOSS_vrk.h"
#include "engine/animation/Animator.h"
#include "tests/enemies/bosses/BossFightTest.h"

namespace {

using State = Enemy::StateEnum;

/// The fat king, summoned by a zone and met at his spot.
class FatKingTest : public BossFightTest {
protected:
    Ref<BOSS_vrk> Face() {
        const Ref<BOSS_vrk> boss = Summon<BOSS_vrk>("BOSS_vrk");
        boss->maxHp = kPlentyOfHp;
        boss->curHp = kPlentyOfHp;
        AwaitState(boss, State::Idle);
        // His idle starts an attack when this has run out; at infinity he waits for Start.
        boss->oldAttackCD = kInfinity;
        return boss;
    }

    void AwaitState(const Ref<BOSS_vrk>& boss, State state, float seconds = 20) {
        RunUntil([&] { return boss->curStateType == state; }, seconds);
    }

    /// Starts an attack of his own choosing as his idle would.
    static void Start(BOSS_vrk& boss, int attack) {
        boss.curAttackI = attack;
        if (attack == 0) {
            boss.AttackNow();
        } else {
            // Roar leads on to the charge and Laugh to the leap, while the stomp has no such
            // prelude.
            boss.SetState(attack == 1 ? State::Roar : State::Laugh);
        }
    }

    /// Plays one attack until he is home again, and tells what it took from the tank.
    int DamageOf(const Ref<BOSS_vrk>& boss, int attack) {
        const int before = Player::self->curHp;
        Start(*boss, attack);
        // Start must have taken him out of Idle by now, or this wait would end before the blow.
        RunUntil([&] { return boss->curStateType == State::Idle; });
        boss->oldAttackCD = kInfinity;
        RunSeconds(2);  // the tank's own grace after a hit
        return before - Player::self->curHp;
    }
};

TEST_F(FatKingTest, TheEntranceEndsAtHisSpotWithTheArenaClosedAndTheWallBeforeHim) {
    // Spawned before he is summoned, so that it is there for his entrance to find by this name.
    const Ref<Object> wall = Spawn(R"({ "name": "zudang" })");
    const Ref<BOSS_vrk> boss = Summon<BOSS_vrk>("BOSS_vrk");
    Hit(*boss, 100);
    EXPECT_EQ(boss->curHp, boss->maxHp);
    EXPECT_TRUE(Player::self->IsDisControl && FollowC::self->isStandBy && Data::self->BeBossComeCamera);

    AwaitState(boss, State::Idle);
    EXPECT_TRUE(IsPlayerFree());
    const Vec3 spot = boss->Owner().Position();
    EXPECT_EQ(boss->stayPos, spot);
    EXPECT_NEAR(spot.z - TankZ(), CameraMgr::self->TheCameraZArea / 2, 1);
    // With his spot at z 100, the door lies at 115 and the wall at 90, so he stands between them.
    EXPECT_NEAR(CameraMgr::self->CurDoorEPos.z, spot.z + 15, 0.01f);
    EXPECT_NEAR(wall->Position().z, spot.z - 10, 0.01f);
    EXPECT_FALSE(LogContains("zudang"));

    Hit(*boss, 100);
    EXPECT_EQ(boss->curHp, boss->maxHp - 100);
    EXPECT_EQ(boss->curStateType, State::Idle);
}

TEST_F(FatKingTest, WithoutAWallTheFightGoesOnAndTheLevelIsToldOff) {
    const Ref<BOSS_vrk> boss = Face();
    EXPECT_TRUE(LogContains("zudang"));
    Kill(*boss);
    AwaitTheZonesEnd();
}

TEST_F(FatKingTest, TheChargeStopsWithinReachOfTheTankAndBumpsIt) {
    const Ref<BOSS_vrk> boss = Face();
    const Vec3 spot = boss->Owner().Position();
    const struct {
        float distance;
        // From 60 away he closes in to 16; at 10 he is already inside that reach and stays where
        // he is.
        float stopsAt;
    } cases[] = {{60, 16}, {10, 10}};
    for (const auto& [distance, stopsAt] : cases) {
        PutTankBefore(*boss, distance);
        Start(*boss, 1);
        AwaitState(boss, State::MoveToAttack);
        EXPECT_TRUE(boss->BeInvincible);
        // Taken while he is still on his way, so that the bump at his arrival counts.
        const int before = Player::self->curHp;
        AwaitState(boss, State::Attack);
        EXPECT_FALSE(boss->BeInvincible);
        EXPECT_NEAR(boss->Owner().Position().z - TankZ(), stopsAt, 0.6f) << distance;
        AwaitState(boss, State::Back);
        EXPECT_GT(before - Player::self->curHp, 0) << distance;
        AwaitState(boss, State::Idle);
        boss->oldAttackCD = kInfinity;
        EXPECT_NEAR(boss->Owner().Position().z, spot.z, 0.6f);
    }
}

// With the tank dead there is nobody to charge at.
TEST_F(FatKingTest, AChargeWaitsWhileTheTankIsDeadAndGoesOnWhenItIsBack) {
    const Ref<BOSS_vrk> boss = Face();
    PutTankBefore(*boss, 60);
    Kill(*Player::self);
    ASSERT_TRUE(Player::self->isDead && !boss->attackTargetObj);
    Start(*boss, 1);
    AwaitState(boss, State::MoveToAttack);
    const float z = boss->Owner().Position().z;
    RunSeconds(1);
    EXPECT_EQ(boss->curStateType, State::MoveToAttack);
    // Compared exactly: without a target he must not creep even a little.
    EXPECT_EQ(boss->Owner().Position().z, z);

    Player::self->SetRevive();
    RunUntil([] { return !Player::self->isDead; });
    AwaitState(boss, State::Attack);
    EXPECT_NEAR(boss->Owner().Position().z - TankZ(), 16, 0.6f);
}

TEST_F(FatKingTest, TheLeapLandsWhereTheTankStoodAtItsTop) {
    const Ref<BOSS_vrk> boss = Face();
    // In the second round the tank leaves after the dive has begun: he still lands on the old
    // mark, and the blow misses.
    for (const bool staysPut : {true, false}) {
        PutTankBefore(*boss, 30);
        const float markedZ = TankZ();
        const int before = Player::self->curHp;
        Start(*boss, 2);
        AwaitState(boss, State::Up);
        RunFrames(2);
        EXPECT_TRUE(boss->BeInvincible && boss->isInSky && !boss->IsInTheWay());
        AwaitState(boss, State::Down);
        if (!staysPut) {
            PutTankBefore(*boss, 50);
        }
        AwaitState(boss, State::LandUp);
        EXPECT_NEAR(boss->Owner().Position().z, markedZ, 2);  // a frame of the dive
        EXPECT_TRUE(boss->BeInvincible);
        AwaitState(boss, State::Back);
        EXPECT_FALSE(boss->BeInvincible || boss->isInSky);
        EXPECT_TRUE(boss->IsInTheWay());
        EXPECT_EQ(before - Player::self->curHp > 0, staysPut);
        AwaitState(boss, State::Idle);
        boss->oldAttackCD = kInfinity;
        EXPECT_NEAR(boss->Owner().Position().z, boss->stayPos.z, 0.6f);
    }
}

TEST_F(FatKingTest, TheStompHitsOnlyAroundItsMark) {
    const Ref<BOSS_vrk> boss = Face();
    // He is home again after each stomp, so the distances are measured from about the same spot.
    for (const auto& [distance, isHit] : {std::pair{30.0f, true}, {16, true}, {22, true}, {45, false}}) {
        PutTankBefore(*boss, distance);
        EXPECT_EQ(DamageOf(boss, 0) > 0, isHit) << distance;
    }
}

TEST_F(FatKingTest, HisIdleChoosesEachKindOfAttack) {
    const Ref<BOSS_vrk> boss = Face();
    std::set<State> chosen;
    // Each turn opens the cooldown for two frames, notes what he chose and puts him back to Idle.
    // A turn in which he chose nothing would add Idle to the set and fail the last check. Forty
    // turns leave room for a choice that comes up late.
    for (int i = 0; i < 40 && chosen.size() < 3; i++) {
        boss->oldAttackCD = 0;
        RunFrames(2);
        chosen.insert(boss->curStateType);
        boss->SetState(State::Idle);
        boss->oldAttackCD = kInfinity;
        RunFrames(2);
    }
    EXPECT_EQ(chosen, (std::set<State>{State::Attack, State::Roar, State::Laugh}));
}

TEST_F(FatKingTest, ABlowCutShortLeavesHimAtFullSpeed) {
    const Ref<BOSS_vrk> boss = Face();
    boss->attacks[0]->SkillAnimSpeed = Curve(0.25f);
    Start(*boss, 0);
    RunSeconds(0.5f);
    // Stops here if the curve has not slowed him, as the speed of 1 after the kill would then
    // prove nothing.
    ASSERT_EQ(boss->myAnimator->speed, 0.25f);
    Kill(*boss);
    RunFrames(3);
    EXPECT_EQ(boss->myAnimator->speed, 1);
    EXPECT_FALSE(boss->attacks[0]->Owner().IsActive());
    AwaitTheZonesEnd();
}

}  // namespace

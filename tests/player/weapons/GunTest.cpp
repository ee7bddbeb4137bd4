/*
 * Fires guns, single shots and strikes at dummies that record the blows they take, then checks
 * number, strength, kind and force. GunTest and StrikeTest are two names for one fixture, which
 * keeps the groups apart in the results. Time is simulated, so hits can be counted to the frame or
 * within narrow bounds. AddDummy also enters a dummy among the targets in curGroundEnemyBionts;
 * tests clear that list to take away the aim or to drop an old target.
 */
#include "engine/physics/Rigidbody.h"
#include "player/weapons/Combat.h"
#include "tests/player/weapons/WeaponTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

namespace {

using GunTest = WeaponTest;
using StrikeTest = WeaponTest;
using Blow = TargetDummy::Blow;

TEST_F(GunTest, ShellsRollWithinTheSpreadBuildAngerAndAreReused) {
    // A round base for the spread: 100 gives blows from 90 to 110, and those above 100 count as
    // crits.
    Player::self->curAttack = 100;
    // The wide one has a boss's body, which a bullet's box must not reach before the aimed hit.
    for (const float radius : {2.7f, 8.5f}) {
        const Ref<TargetDummy> dummy = AddDummy(Ahead(40), radius);
        Player::self->curAngry = 0;
        HoldFire(8);
        RunSeconds(1);
        EXPECT_THAT(dummy->blows, SizeIs(AllOf(Ge(28), Le(31))));
        for (const Blow& blow : dummy->blows) {
            EXPECT_THAT(blow.attack, AllOf(Ge(90), Le(110)));
            EXPECT_EQ(blow.isCrit, blow.attack > 100);
            EXPECT_EQ(blow.hurtType, HurtType::Red);
        }
        // Two points of anger for each blow that lands, counted from the zero set before firing.
        EXPECT_EQ(Player::self->curAngry, 2 * dummy->blows.Count());
        dummy->Owner().Destroy();
        // The destroyed dummy must leave the target list too, before the wide one takes its place.
        Data::self->curGroundEnemyBionts.clear();
    }
    // Both rounds together fire some sixty shells, so three copies at most means that spent ones
    // are used again.
    EXPECT_LE(CopiesOf("tank_shell").Count(), 3);
}

TEST_F(GunTest, BurstsPauseAndTimersCarryNoRemainder) {
    Arm("weapons/guns/cannon", R"("PlayerFire": { "CurFireCD": 0.05, "delayTm": 0, "IsSecondShootType": true,
                                                  "SecondShootNum": 3, "SecondShootIntervalTm": 0.99 })");
    // Right at the muzzle, so a shell lands at once and the frame of a blow stands for the frame
    // of its shot.
    const Ref<TargetDummy> pointBlank = AddDummy(Ahead(Player::self->myTFWidth - 1));
    RunFrames(1);
    Player::self->NormalAttackTF->Show();
    std::vector<int> frames;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        if (pointBlank->blows.Count() > std::ssize(frames)) {
            frames.push_back(frame);
        }
    }
    ASSERT_FALSE(frames.empty());
    const int first = frames[0];
    // Shots in a burst are 3 frames apart, and 45 frames pass from the last of one burst to the
    // first of the next. The second burst repeats the gaps of the first exactly, which a timer
    // that carried its overrun along would not ensure.
    EXPECT_THAT(frames, ElementsAre(first, first + 3, first + 6, first + 51, first + 54, first + 57));
}

TEST_F(GunTest, SteepShotsAreCappedAndThoseOffTheLaneGrowAndHome) {
    // Shows a new gun for a single frame, so that it fires once. The result is the first shell in
    // view, so a caller has to hide the previous shell before the next call.
    const auto firstShot = [&](float pitch) {
        const Ref<Object> gun = Spawn(R"({ "base": "weapons/guns/cannon", "PlayerFire": { "delayTm": 0 } })");
        gun->SetPosition(Ahead(5, 20));
        gun->SetEulerAngles({pitch, 0, 0});
        gun->Show();
        RunFrames(1);
        gun->Hide();
        List<Ref<Object>> shells = CopiesOf("tank_shell");
        shells.RemoveIf([](const Ref<Object>& shell) { return !shell->IsShown(); });
        return shells[0];
    };
    // Positive pitch points down. 60 is cut to 45 and 30 is kept; 300 is 60 upward and is not
    // capped.
    for (const auto& [pitch, expected] : {std::pair(60.0f, 45.0f), {30.0f, 30.0f}, {300.0f, 300.0f}}) {
        const Ref<Object> shell = firstShot(pitch);
        EXPECT_NEAR(shell->EulerAngles().x, expected, 0.01f);
        shell->Hide();
    }

    // 30 to the left of the lane. The shell starts straight ahead, so ending beyond x = -20 shows
    // that it has turned toward the dummy.
    const Ref<TargetDummy> offTheLane = AddDummy(Ahead(35, 10) - kRight * 30.0f);
    offTheLane->isSideBiont = true;
    RunFrames(1);
    const Ref<Object> shell = firstShot(0);
    EXPECT_THAT(shell->LocalScale(), IsNear(Vec3(3)));
    RunSeconds(1);
    EXPECT_THAT(offTheLane->blows, SizeIs(1));
    EXPECT_LT(shell->Position().x, -20);
}

TEST_F(GunTest, ABulletTouchesWhatIsNotAimedAtAndPassesTheDead) {
    const Ref<TargetDummy> corpse = AddDummy(Ahead(15));
    const Ref<TargetDummy> crate = AddDummy(Ahead(30));
    corpse->isDead = true;
    // Without a target in the list the shell has nothing to aim at and can only hit by touch,
    // which gives a blow of type NON instead of Red. It flies through the corpse at 15 to reach
    // the crate at 30.
    Data::self->curGroundEnemyBionts.clear();
    Shoot("weapons/shots/tank_shell", Ahead(5));
    RunSeconds(1);
    EXPECT_THAT(corpse->blows, IsEmpty());
    EXPECT_THAT(crate->blows, ElementsAre(Field(&Blow::hurtType, HurtType::NON)));
}

TEST_F(GunTest, AShellJugglesAFloatingCorpseAndSparesTheInvincible) {
    const Ref<TargetDummy> dummy = AddDummy(Ahead(30, 12));
    const Ref<Rigidbody> body = dummy->Owner().Add<Rigidbody>();
    // With gravity off, a change of velocity can only come from the shell.
    body->useGravity = false;
    dummy->BeInvincible = true;
    Shoot("weapons/shots/tank_shell", Ahead(5));
    RunSeconds(0.5f);
    EXPECT_THAT(body->velocity, IsNear(kZero));

    dummy->BeInvincible = false;
    dummy->isDead = true;
    // Being dead is not enough to be juggled; this flag marks a corpse that may be lifted. The
    // push must come without a blow and without anger.
    dummy->isNeedLevitate = true;
    const Ref<Object> shell = Shoot("weapons/shots/tank_shell", Ahead(5));
    RunSeconds(0.35f);
    EXPECT_FALSE(shell->IsShown());
    EXPECT_GT(body->velocity.y, 0);
    EXPECT_THAT(dummy->blows, IsEmpty());
    EXPECT_EQ(Player::self->curAngry, 0);
}

TEST_F(GunTest, AWaveBulletWeavesAboutItsStartAndBuildsAnger) {
    const Ref<TargetDummy> dummy = AddDummy(Ahead(45, 6));
    const Ref<Object> spark = Shoot("weapons/shots/high_spark", Ahead(5, 6));
    Bounds path;
    // The condition does two jobs: it gathers the path at each check and ends the wait once the
    // spark is gone.
    ASSERT_TRUE(Within(1, [&] {
        path.Include(spark->Position());
        return !spark->IsShown();
    }));
    // The start height is 6, so the wave must swing between 1 and 2.3 to either side of it.
    EXPECT_THAT(path.min.y, AllOf(Ge(3.7f), Le(5)));
    EXPECT_THAT(path.max.y, AllOf(Ge(7), Le(8.3f)));
    EXPECT_THAT(dummy->blows, ElementsAre(Field(&Blow::hurtType, HurtType::Red)));
    EXPECT_GT(Player::self->curAngry, 0);
}

TEST_F(GunTest, AnEnemysBulletHitsTheTankByTheChaptersLevel) {
    const Ref<TargetDummy> friendOfTheShooter = AddDummy(Ahead(20));
    const int hp = Player::self->curHp;
    // Fired back from 40 toward the tank, past the dummy at 20. As the shot is on the Enemy side,
    // that dummy has to be left alone.
    const Ref<Object> shot = ShootVariant("weapons/shots/tank_shell", R"("FlyBullet0": {
        "selfType": "Enemy", "Damage": 10, "DamageAddWithLevel": 3 })",
                                          Ahead(40), {0, 180, 0});
    RunSeconds(1);
    EXPECT_EQ(hp - Player::self->curHp, 10 + 3 * Data::self->GetChapterLv());
    EXPECT_THAT(friendOfTheShooter->blows, IsEmpty());
    EXPECT_FALSE(shot->IsShown());
}

TEST_F(GunTest, AFlameBurnsAllNearInFrontAndGoesOutWithTheAttack) {
    Arm("weapons/guns/flamethrower");
    const Ref<TargetDummy> near = AddDummy(Ahead(12));
    const Ref<TargetDummy> further = AddDummy(Ahead(25));
    // One out of reach, one behind the tank, and one well within the flame that is made invincible
    // on the next line.
    const List<Ref<TargetDummy>> spared{AddDummy(Ahead(36)), AddDummy(Ahead(-12)), AddDummy(Ahead(18))};
    spared.Last()->BeInvincible = true;
    HoldFire(2);
    EXPECT_THAT(near->blows, SizeIs(AllOf(Ge(7), Le(9))));
    EXPECT_EQ(further->blows.Count(), near->blows.Count());
    for (const Ref<TargetDummy>& dummy : spared) {
        EXPECT_THAT(dummy->blows, IsEmpty());
    }

    RunSeconds(1);
    // Shown by hand with no attack going on, so the flame has to put itself out within a frame.
    Player::self->NormalAttackTF->Show();
    RunFrames(1);
    EXPECT_FALSE(Player::self->NormalAttackTF->IsActive());
}

TEST_F(GunTest, ABubbleTrapsWhomItCanAndHurtsTheRest) {
    const Ref<Enemy> free = Send("radish", 25);
    const Ref<Enemy> stunned = Send("radish", 32);
    RunFrames(2);
    // A hit of 0 stuns without costing hit points, and 5 s outlasts the test. Both monsters are of
    // one kind, so the hp read next serves for the free one too.
    Hit(*stunned, 0, HurtType::Stun, 5);
    const int hp = stunned->curHp;
    Shoot("weapons/shots/trap_bubble", Ahead(6));
    RunSeconds(0.8f);
    EXPECT_EQ(free->curStateType, State::BubbleControl);
    EXPECT_EQ(free->curHp, hp);
    EXPECT_NE(stunned->curStateType, State::BubbleControl);
    EXPECT_EQ(hp - stunned->curHp, 50 + 9 * Combat::TankLevel());
}

TEST_F(StrikeTest, EachModeHitsAsOftenAsItShouldOnEveryFlight) {
    struct Case {
        std::string changes;
        int nearHits;  // on the dummy inside it from the start
        int farHits;   // on one 20 further on
    };
    // At speed 30 the far dummy is 20 ahead. A delay of 0.4 s means 12 travelled before the strike
    // can hit, so it misses the near one and hits the far one. A stop after 0.3 s means 9
    // travelled, so only the near one is hit.
    const std::vector<Case> cases{
        {R"("attackMode": "Once", "triggerDelayTime": 0)", 1, 0},
        {R"("attackMode": "Once", "triggerDelayTime": -1, "speed": 30)", 1, 0},
        {R"("attackMode": "Collider", "triggerDelayTime": -1, "speed": 30)", 1, 1},
        {R"("attackMode": "Collider", "triggerDelayTime": 0.4, "speed": 30)", 0, 1},
        {R"("attackMode": "Collider", "speed": 30, "isPenetrateTarget": false)", 1, 0},
        {R"("attackMode": "Collider", "speed": 30, "isAutoStopTrigger": true, "autoStopTriggerTime": 0.3)", 1, 0},
    };
    const Ref<TargetDummy> near = AddDummy(Ahead(15, 10));
    const Ref<TargetDummy> far = AddDummy(Ahead(35, 10));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.changes);
        const Ref<Object> strike =
            ShootVariant("weapons/kit/strike", R"("Bullet0": {)" + test.changes + "}", Ahead(15, 10));
        // The second flight reuses the same object: it must hit as often as the first, so no
        // memory of earlier hits may remain. The blows are emptied with each check, and the strike
        // is left inactive after the last flight.
        for (int flight = 0; flight < 2; ++flight) {
            RunSeconds(1.5f);
            EXPECT_FALSE(strike->IsShown());
            EXPECT_THAT(std::exchange(near->blows, {}), SizeIs(test.nearHits));
            EXPECT_THAT(std::exchange(far->blows, {}), SizeIs(test.farHits));
            strike->SetPosition(Ahead(15, 10));
            strike->SetActive(flight == 0);
        }
    }
}

TEST_F(StrikeTest, ALoopHitsAllInsideItAfterEachTick) {
    const List<Ref<TargetDummy>> inside{AddDummy(Ahead(13)), AddDummy(Ahead(17))};
    ShootVariant("weapons/kit/strike", R"("with": { "mode": "Loop", "every": 0.49, "seconds": 2.2 })", Ahead(15));
    // One step of the physics to a frame: a frame with two would hit twice.
    RunFrames(150, 0.02f);
    for (const Ref<TargetDummy>& dummy : inside) {
        EXPECT_THAT(dummy->blows, SizeIs(4));
    }
}

TEST_F(StrikeTest, DamageDebuffAndPushFollowTheLevelAndTheHeading) {
    Player::self->curLevel = 10;
    const Ref<TargetDummy> dummy = AddDummy(Ahead(20));
    // The damage is rolled, so twenty strikes sample its range.
    for (int i = 0; i < 20; ++i) {
        ShootVariant("weapons/kit/strike", R"("Bullet0": { "DebuffTmAddWithLevel": 0.1 },
            "with": { "damage": [50, 5], "hurt": "Stun", "debuff": 2, "push": [0, 5, 2] })",
                     Ahead(20), {0, 180, 0});
    }
    RunSeconds(0.5f);
    ASSERT_THAT(dummy->blows, SizeIs(20));
    for (const Blow& blow : dummy->blows) {
        // At level 10 the damage is 50 + 5 * 10 = 100, give or take a tenth, and the debuff is 2 +
        // 0.1 * 10 = 3. The heading of 180 turns the push from 2 to -2 along z.
        EXPECT_THAT(blow.attack, AllOf(Ge(90), Le(110)));
        EXPECT_EQ(blow.isCrit, blow.attack > 100);
        EXPECT_FLOAT_EQ(blow.debuffTm, 3);
        EXPECT_THAT(blow.force, IsNear({0, 5, -2}));
    }
}

TEST_F(StrikeTest, TheGroundStopsOrEndsItAndAWinClearsTheEnemys) {
    const auto drop =
        [&](const std::string& mode) {
            return ShootVariant("weapons/kit/strike", R"("with": { "mode": "Collider", "speed": 30, "size": 2 },
            "Bullet0": { "sceneAffectMode": ")" + mode + "\" }",
                                Ahead(30, 8), {90, 0, 0});
        };
    const Ref<Object> passing = drop("Null");
    const Ref<Object> staying = drop("Stay");
    const Ref<Object> ending = drop("Destroy");
    const Ref<Object> enemys = ShootVariant("weapons/kit/strike", R"("with": { "side": "Enemy" })", Ahead(30, 20));
    RunSeconds(0.6f);
    // From 8 up, 0.6 s at speed 30 covers 18, which would end near -10; so this one has gone
    // through the ground, while the staying one rests on it.
    EXPECT_LT(passing->Position().y, -8);
    EXPECT_NEAR(staying->Position().y, 0.5f, 1);
    EXPECT_FALSE(ending->IsShown());

    // Makes sure the enemy's strike has not simply run out before the win; the player's own must
    // survive the same frame.
    ASSERT_TRUE(enemys->IsShown());
    Data::self->isGameWin = true;
    RunFrames(1);
    EXPECT_FALSE(enemys->IsShown());
    EXPECT_TRUE(staying->IsShown());
}

}  // namespace

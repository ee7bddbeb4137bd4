/*
 * Plays the wrecking king's two forms, the roller and the robot that rises from it, through whole
 * fights: entrance, attacks, death and reuse. A test usually calls Face, which sends the boss
 * through a zone and waits for Idle, then steers the fight by writing the boss's public fields and
 * waits for the next state. Expectations therefore read the moment at which the last wait stopped,
 * and moving a wait changes what they see. The tank, the plane, the zone and the Data singleton
 * are shared with the game code, so helpers leave effects there that later steps build on.
 */
#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/wrecker/Boss0_0.h"
#include "enemies/bosses/wrecker/Boss0_1.h"
#include "enemies/zones/EnemyCreat.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Templates.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/pool/Pool.h"
#include "framework/time/TimeScale.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/storage/SaveDataManager.h"
#include "tests/enemies/bosses/BossFightTest.h"
#include "world/camera/CameraMgr.h"

namespace {

using State = Enemy::StateEnum;
using testing::ElementsAre;

/// The wrecking king against a tank that stands where it is put, and its plane.
class WreckerTest : public BossFightTest {
protected:
    /// Waits for the boss, and gives it hit points that the plane cannot wear down.
    template <class Kind>
    Ref<Kind> Await() {
        RunUntil([] { return static_cast<bool>(Find<Kind>()); });
        const Ref<Kind> boss = Find<Kind>();
        // The maximum goes up together with the current value, so the boss still counts as unhurt
        // and shares of full health can be taken from kPlentyOfHp.
        boss->maxHp = kPlentyOfHp;
        boss->curHp = kPlentyOfHp;
        return boss;
    }

    /// Sets off a zone that sends the boss.
    template <class Kind>
    Ref<Kind> Summon() {
        // The qualifier is needed: this template hides the base's one of the same name, and the
        // hiding one takes no argument.
        BossFightTest::Summon<Kind>(TypeName(typeid(Kind)));
        return Await<Kind>();
    }

    void AwaitState(Ref<Boss> boss, State state) {
        // A boss already in the state satisfies the wait, so whoever wants the next round must
        // wait for a different state in between.
        RunUntil([&] { return boss->curStateType == state; });
    }

    template <class Kind>
    Ref<Kind> Face() {
        const Ref<Kind> boss = Summon<Kind>();
        // Hits do no harm before Idle, so a test that wants to hurt or kill the boss has to get
        // here first.
        AwaitState(boss, State::Idle);
        return boss;
    }

    void StartAttack(Ref<CyclingBoss> boss, int attack) {
        // Expects an idle boss. The index picks the attack and the zeroed cooldown lets it begin
        // now; with an attack still running, the wait would end at once on the old one.
        boss->curAttackI = attack;
        boss->oldAttackCD = 0;
        AwaitState(boss, State::Attack);
    }

    /// Plays one attack, until its last shot has landed, and tells what it took from the victim.
    int DamageOf(Ref<CyclingBoss> boss, int attack, Biont& victim) {
        const int before = victim.curHp;
        StartAttack(boss, attack);
        AwaitState(boss, State::Idle);
        // Shots may still be in the air when the boss is idle again. The endless cooldown keeps a
        // further attack from adding its damage during the two seconds; the next StartAttack sets
        // it back to 0. A victim that ends 88 points lower yields 88.
        boss->oldAttackCD = kInfinity;
        RunSeconds(2);
        return before - victim.curHp;
    }

    /// For the attacks that strew their shots by chance.
    bool SoonerOrLaterHits(Ref<CyclingBoss> boss, int attack, Biont& victim) {
        // Stops at the first try that does damage. An attack that hit half the time would miss all
        // twelve about once in 4096 runs, so fewer tries would make the tests fail by chance more
        // often.
        constexpr int kTries = 12;
        for (int i = 0; i < kTries; i++) {
            if (DamageOf(boss, attack, victim) > 0) {
                return true;
            }
        }
        return false;
    }

    std::vector<int> NextAttacks(Ref<CyclingBoss> boss, int count) {
        std::vector<int> attacks;
        while (std::ssize(attacks) < count) {
            // The index is read while the attack runs, and the wait for Idle after it keeps one
            // attack from being counted twice. On return the boss is idle with its new cooldown
            // just set, which some callers go on to check.
            AwaitState(boss, State::Attack);
            attacks.push_back(boss->curAttackI);
            AwaitState(boss, State::Idle);
        }
        return attacks;
    }

    static void ShootDownThePlane() {
        FollowC::self->maxHp = 1;
        FollowC::self->curHp = 1;
        Kill(*FollowC::self);
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only because the helper returns nothing.
        ASSERT_TRUE(FollowC::self->isDead);
    }

    void AwaitTheZonesEnd() {
        // Hides the base's method and adds that the game runs again, which matters after a kill
        // movie that paused it.
        BossFightTest::AwaitTheZonesEnd();
        EXPECT_FALSE(TimeScale::GetCurIsPause());
    }

    void BeatBothForms(Ref<Boss0_0> roller) {
        Kill(*roller);
        // The roller's death leads into the robot's arrival, and the tank stays out of the
        // player's hands until the robot is idle.
        AwaitState(roller, State::ShowRobotPre);
        EXPECT_TRUE(Player::self->IsDisControl);

        const Ref<Boss0_1> robot = Await<Boss0_1>();
        EXPECT_FALSE(roller->Owner().IsShown());
        // The count stays at one boss across the change: a 0 would mean the fight was over between
        // the forms, a 2 that the wreck was still counted.
        EXPECT_EQ(Data::self->curAttackBossNum, 1);
        AwaitState(robot, State::Idle);
        EXPECT_TRUE(IsPlayerFree());
        EXPECT_TRUE(robot->MyBodyTF->IsShown());
        // The arena's far door moves with the change of form: 10 beyond the robot, where it was 15
        // beyond the roller.
        EXPECT_NEAR(CameraMgr::self->CurDoorEPos.z, robot->Owner().Position().z + 10, 0.01f);

        Kill(*robot);
        AwaitTheZonesEnd();
    }

    static Ref<Biont> SendMonster() {
        // Far enough ahead to be out of the fight. SpawnInit is left to the caller, since one test
        // wants it and the other does not.
        const Vec3 place = Player::self->Owner().Position() + kForward * 200.0f;
        return Data::self->objectPool->SetSpawn(Templates::Get("monsters/radish"), place)->Get<Biont>();
    }
};

TEST_F(WreckerTest, TheEntranceHoldsThePlayerAndEndsInAClosedArena) {
    const Ref<Object> sky = Spawn(R"({ "tag": "Sky" })");
    const Ref<Boss0_0> boss = Summon<Boss0_0>();
    // This hit falls in the entrance and must cost nothing; the same hit of 100 at the end, in
    // Idle, must cost exactly 100.
    Hit(*boss, 100);
    EXPECT_EQ(boss->curHp, boss->maxHp);
    EXPECT_TRUE(boss->BossCamera->IsShown() && Data::self->BeBossComeCamera && Data::self->isNonShowHpTF);
    EXPECT_TRUE(Player::self->IsDisControl && FollowC::self->isStandBy && Data::self->beBtnDisable);
    EXPECT_FALSE(sky->IsShown());

    AwaitState(boss, State::Idle);
    EXPECT_TRUE(IsPlayerFree() && sky->IsShown());
    EXPECT_FALSE(FollowC::self->isStandBy || boss->BossCamera->IsShown() || Data::self->isNonShowHpTF);
    // The arena is as deep as the camera's view, with the tank half a view before the boss. For a
    // view of 40 and a boss at 100, the tank stands at 80 and the doors at 75 and 115, so it is
    // shut in with 5 to spare behind it.
    const float z = boss->Owner().Position().z;
    const float view = CameraMgr::self->TheCameraZArea;
    EXPECT_NEAR(z - Player::self->Owner().Position().z, view / 2, 1);
    EXPECT_NEAR(CameraMgr::self->CurDoorEPos.z, z + 15, 0.01f);
    EXPECT_NEAR(CameraMgr::self->CurDoorSPos.z, z + 15 - view, 0.01f);

    Hit(*boss, 100);
    EXPECT_EQ(boss->curHp, boss->maxHp - 100);
    // A plain hit hurts the boss but neither interrupts it nor leaves a debuff.
    EXPECT_EQ(boss->curStateType, State::Idle);
    EXPECT_EQ(boss->curDebuffType, HurtType::NON);
}

TEST_F(WreckerTest, TheChaptersFirstMatchingLayerSizeCountsAndATinyOneIsLogged) {
    // The roller takes 31 from the first Boss0 entry and not the 5 further down. The robot ends up
    // with 5, and only then does the message appear, so the limit for it lies above 31's reach and
    // not below 5.
    ChapterMgr::self->chaptersCtrl[0].BossHpConfigues = {
        {BossType::Boss1, 5}, {BossType::Boss0, 31}, {BossType::Boss0, 5}};
    const Ref<Boss0_0> roller = Face<Boss0_0>();
    EXPECT_EQ(roller->CurChapterBossHpOfOne, 31);
    EXPECT_FALSE(LogContains("BossHpConfigues设置的太小了"));

    Kill(*roller);
    EXPECT_EQ(Await<Boss0_1>()->CurChapterBossHpOfOne, 5);
    EXPECT_TRUE(LogContains("BossHpConfigues设置的太小了"));
}

TEST_F(WreckerTest, BothFormsFallAndTheZoneOpensAlsoWhenTheyAreUsedAgain) {
    const Ref<Boss0_0> roller = Face<Boss0_0>();
    BeatBothForms(roller);

    // The pool must hand out the same object, or the checks below would look at a fresh roller and
    // prove nothing about reuse.
    ASSERT_EQ(Face<Boss0_0>(), roller);
    EXPECT_TRUE(roller->BodyTF[0]->IsShown());
    PutTankBefore(*roller, 27);
    EXPECT_GT(DamageOf(roller, 0, *Player::self), 0);
    BeatBothForms(roller);
}

TEST_F(WreckerTest, TheFightRunsOnWithoutAPartnerAndWithADeadTank) {
    // The plane goes before the boss is sent, so the entrance has to cope without it as well.
    FollowC::self->Owner().Destroy();
    const Ref<Boss0_0> roller = Face<Boss0_0>();
    Kill(*Player::self);
    ASSERT_TRUE(Player::self->isDead);
    EXPECT_THAT(NextAttacks(roller, 3), ElementsAre(0, 1, 2));

    Kill(*roller);
    const Ref<Boss0_1> robot = Await<Boss0_1>();
    // Five attacks are asked of the robot, which has four, to see the order start again at 0.
    EXPECT_THAT(NextAttacks(robot, 5), ElementsAre(0, 1, 2, 3, 0));
    Kill(*robot);
    RunUntil([&] { return zone->isModeOver; });
}

TEST_F(WreckerTest, TheRollerAloneIsCountedOffAtOnceAndSparesTheMonsters) {
    const Ref<Boss0_0> roller = Face<Boss0_0>();
    // Must be cleared before the kill, as it decides whether the robot follows.
    roller->IsHaveBigBoss = false;
    const Ref<Biont> monster = SendMonster();
    Kill(*roller);
    // A hit on the dead roller must not count it off a second time, which would take the number to
    // -1.
    Hit(*roller, 1);
    EXPECT_EQ(Data::self->curAttackBossNum, 0);
    RunUntil([&] { return !roller->Owner().IsShown(); });
    EXPECT_FALSE(monster->isDead);
    EXPECT_FALSE(Find<Boss0_1>());
}

TEST_F(WreckerTest, TheTankCannotDriveOnToWhereTheRobotWillStand) {
    const Ref<Boss0_0> roller = Face<Boss0_0>();
    PutTankBefore(*roller, 30);
    const float wreckZ = roller->Owner().Position().z;
    Kill(*roller);
    for (int frame = 0; frame < 90; ++frame) {
        // The order to drive is given anew in each frame. The tank starts 30 before the wreck and
        // must end more than 20 short of it, so it may gain less than 10 in 90 frames.
        Player::self->SetControlMove(true, true);
        RunFrames(1);
    }
    EXPECT_LT(Player::self->Owner().Position().z, wreckZ - 20);
}

TEST_F(WreckerTest, TheRobotAloneIsCountedByItsZoneAndTakesTheMonstersWithIt) {
    const Ref<Boss0_1> robot = Face<Boss0_1>();
    EXPECT_EQ(Data::self->curAttackBossNum, 1);
    // Nobody kills this monster, so the zone can only end if the robot's death takes it along.
    SendMonster()->Get<Enemy>()->SpawnInit();
    Kill(*robot);
    AwaitTheZonesEnd();
}

TEST_F(WreckerTest, AttacksRepeatAndWaitAsConfigured) {
    const Ref<Boss0_0> boss = Face<Boss0_0>();
    // Each pair holds a number of plays and the wait between them. Attack 0 runs twice, 0.75
    // apart; after an attack's last play the cooldown is the skillCd of the next one: 2 before
    // attack 1, 3 before attack 2, 1 before attack 0 again. A count of 0 still plays once, and its
    // wait of 9 is never seen.
    boss->attackConfigs = {{2, 0.75f}, {0, 9}, {1, 9}};
    boss->attacks[0]->skillCd = 1;
    boss->attacks[1]->skillCd = 2;
    boss->attacks[2]->skillCd = 3;
    for (const auto& [attack, wait] : {std::pair{0, 0.75f}, {0, 2}, {1, 3}, {2, 1}, {0, 0.75f}}) {
        EXPECT_THAT(NextAttacks(boss, 1), ElementsAre(attack));
        EXPECT_NEAR(boss->oldAttackCD, wait, 0.05f);
    }
}

TEST_F(WreckerTest, TheRollersBlowsLandOnTheirMarksAndNowhereElse) {
    const Ref<Boss0_0> boss = Face<Boss0_0>();
    const struct {
        int attack;
        float distance;
        int damage;
    } cases[] = {{0, 16, 88}, {0, 40, 88}, {0, 48, 0}, {1, 55, 77}, {1, 22, 77}, {1, 38.5f, 0}};
    for (const auto& [attack, distance, damage] : cases) {
        PutTankBefore(*boss, distance);
        EXPECT_EQ(DamageOf(boss, attack, *Player::self), damage) << "attack " << attack << " at " << distance;
    }

    PutTankBefore(*boss, 38);
    EXPECT_TRUE(SoonerOrLaterHits(boss, 2, *Player::self));
}

TEST_F(WreckerTest, TheRobotHitsThePlaneAndThenTheGround) {
    const Ref<Boss0_1> boss = Face<Boss0_1>();
    PutTankBefore(*boss, 50);
    // While the plane lives, attacks 0 and 1 are measured on it and 2 and 3 on the tank. At the
    // end, with the plane gone, 0 and 1 must hurt the tank instead.
    EXPECT_GT(DamageOf(boss, 0, *FollowC::self), 0);
    EXPECT_TRUE(SoonerOrLaterHits(boss, 1, *FollowC::self));
    EXPECT_EQ(DamageOf(boss, 3, *Player::self), 143);
    PutTankBefore(*boss, 25);
    EXPECT_EQ(DamageOf(boss, 2, *Player::self), 110);
    PutTankBefore(*boss, 60);
    EXPECT_TRUE(SoonerOrLaterHits(boss, 2, *Player::self));

    FollowC::self->Owner().Destroy();
    PutTankBefore(*boss, 50);
    EXPECT_GT(DamageOf(boss, 0, *Player::self), 0);
    EXPECT_TRUE(SoonerOrLaterHits(boss, 1, *Player::self));
}

TEST_F(WreckerTest, TheSharkMissileFallsWhereTheTankStoodWhenItWasMarked) {
    const Ref<Boss0_1> boss = Face<Boss0_1>();
    PutTankBefore(*boss, 30);
    StartAttack(boss, 3);
    RunSeconds(1.3f);
    // The missile has left the robot by now but not yet landed, so moving the tank from 30 to 50
    // takes it off the marked spot.
    EXPECT_FALSE(boss->BigDaoDanTF->IsShown());
    PutTankBefore(*boss, 50);
    AwaitState(boss, State::Idle);
    RunFrames(2);
    EXPECT_EQ(Player::self->curHp, kPlentyOfHp);
    EXPECT_TRUE(boss->BigDaoDanTF->IsShown());
}

TEST_F(WreckerTest, WithThePlaneDownTheRobotKeepsToTheGroundAndLightsTheRightLamp) {
    const Ref<Boss0_1> boss = Face<Boss0_1>();
    ShootDownThePlane();
    // Attack 3 stands in for attack 1, which is played when the plane has been removed altogether
    // instead of shot down.
    EXPECT_THAT(NextAttacks(boss, 4), ElementsAre(0, 3, 2, 3));
    EXPECT_NEAR(boss->oldAttackCD, boss->loopAttackInterval, 0.05f);
    for (int i = 0; i < boss->attackSigns.Count(); i++) {
        EXPECT_EQ(boss->attackSigns[i].LightSign[0]->IsShown(), i == 2);
    }
}

TEST_F(WreckerTest, ABossKilledInMidAttackClearsItAwayAndDiesAtFullSpeed) {
    const Ref<Boss0_0> roller = Face<Boss0_0>();
    // A quarter of the normal speed, checked below before the kill, so that the later 1 proves a
    // reset and not a speed that never changed.
    roller->attacks[2]->SkillAnimSpeed = Curve(0.25f);
    StartAttack(roller, 2);
    RunSeconds(0.5f);
    ASSERT_EQ(roller->myAnimator->speed, 0.25f);
    Kill(*roller);
    RunFrames(3);
    EXPECT_FALSE(roller->attacks[2]->Owner().IsActive());
    EXPECT_EQ(roller->myAnimator->speed, 1);
    EXPECT_EQ(roller->myAnimator->GetInteger("AttackI"), -1);

    const Ref<Boss0_1> robot = Await<Boss0_1>();
    AwaitState(robot, State::Idle);
    StartAttack(robot, 3);
    Kill(*robot);
    AwaitState(robot, State::Dead);
    RunFrames(3);
    EXPECT_FALSE(robot->attacks[3]->Owner().IsActive());
    EXPECT_TRUE(robot->BigDaoDanTF->IsShown());
}

TEST_F(WreckerTest, ARobotPutAwayInMidAttackComesBackWhole) {
    const Ref<Boss0_1> robot = Face<Boss0_1>();
    StartAttack(robot, 3);
    RunSeconds(0.3f);
    // The lamp is lit by hand so that there is something to clear. Hiding everything skips the
    // robot's death, so the clean-up must happen on this way too.
    robot->SetAttackSign(true);
    Data::self->objectPool->SetHideAll();

    // Summon and not Face, so that the checks come before the entrance is waited out.
    ASSERT_EQ(Summon<Boss0_1>(), robot);
    EXPECT_TRUE(robot->BigDaoDanTF->IsShown());
    EXPECT_FALSE(robot->attacks[3]->Owner().IsActive());
    EXPECT_FALSE(robot->attackSigns[3].LightSign[0]->IsActive());
}

TEST_F(WreckerTest, TheKillMoviePausesTheGameOnlyTheFirstTime) {
    // The saved flag is what tells the rounds apart: the first kill writes it, so the second must
    // not pause.
    for (const bool isFirstTime : {true, false}) {
        Kill(*Face<Boss0_1>());
        EXPECT_EQ(TimeScale::GetCurIsPause(), isFirstTime);
        EXPECT_TRUE(SaveDataManager::ReadData<bool>("SHOWKILLVIDEO"));
        AwaitTheZonesEnd();
    }
}

TEST_F(WreckerTest, AFullScreenKillMovieCountsAsSeenOnlyAfterwards) {
    Settings::fullScreenMovies = true;
    Kill(*Face<Boss0_1>());
    EXPECT_FALSE(TimeScale::GetCurIsPause() || SaveDataManager::ReadData<bool>("SHOWKILLVIDEO"));
    AwaitTheZonesEnd();
    EXPECT_TRUE(SaveDataManager::ReadData<bool>("SHOWKILLVIDEO"));
}

TEST_F(WreckerTest, OnlyTheFirstChapterOffersTheMechaAndTeachesTheSkill) {
    const Ref<Boss0_1> robot = Face<Boss0_1>();
    const struct {
        int chapter;
        float share;
        bool isOffered;
        bool isTaught;
    } cases[] = {{1, 0.1f, false, false},
                 {0, 0.86f, false, false},
                 {0, 0.84f, true, false},
                 {0, 0.21f, true, false},
                 {0, 0.19f, true, true}};
    for (const auto& [chapter, share, isOffered, isTaught] : cases) {
        Data::self->selectChapterI = chapter;
        robot->curHp = static_cast<int>(kPlentyOfHp * share);
        RunFrames(1);
        EXPECT_EQ(robot->IsUseRobotTank, isOffered) << share;
        EXPECT_EQ(robot->IsTeachSkill, isTaught) << share;
    }
}

TEST_F(WreckerTest, LeavingDuringTheEntranceDoesNotMakeTheNextLevelHarmless) {
    Summon<Boss0_0>();
    // Stops the fight while both flags are still set. They live in Data and would outlast the
    // boss.
    Data::self->objectPool->SetHideAll();
    EXPECT_FALSE(Data::self->BeBossComeCamera || Data::self->isNonShowHpTF);
}

}  // namespace

/*
 * Runs skills and their projectiles in a level frame by frame and checks where they go, whom they
 * hurt and what they leave behind. Projectiles come from the shared pool, so several tests stop
 * one in mid-flight or launch it again to see that nothing of the earlier flight remains. Rockets
 * choose among the enemies in the level's ground list, and tests edit that list to steer them.
 * Larger skills are spawned from JSON under the tank or a dummy that acts as caster, then driven
 * by time or by a set animator state.
 */
#include "engine/scene/Templates.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "player/skills/T3Missile.h"
#include "player/tank/PlayerSkillData.h"
#include "player/weapons/Combat.h"
#include "tests/player/weapons/WeaponTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using SkillTest = WeaponTest;

const std::string kRocket = "skills/parts/salvo_rocket";
const Vec3 kUpward{-90, 0, 0};

TEST_F(SkillTest, ARocketHitsItsOwnEnemyAndPassesThroughOthersAndTheGround) {
    for (const float distance : {35.0f, -18.0f}) {
        const Ref<TargetDummy> bystander = AddDummy(Ahead(distance / 2, 13));
        // Off the list, the bystander can no longer be chosen, yet it still stands in the scene to
        // be flown through. On the second pass this also drops the target of the first.
        Data::self->curGroundEnemyBionts.clear();
        const Ref<TargetDummy> target = AddDummy(Ahead(distance));
        Shoot(kRocket, Ahead(0, 8), kUpward);
        RunSeconds(1.5f);
        ASSERT_THAT(target->blows, SizeIs(1));
        EXPECT_EQ(target->blows[0].attack, 130 + 22 * Combat::TankLevel());
        EXPECT_FALSE(target->BeTrackered);
        EXPECT_THAT(bystander->blows, IsEmpty());
    }

    // With no enemy listed the rocket has nothing to home on, and it starts at height 0, so a
    // rocket that reacted to the ground would be gone within these frames.
    Data::self->curGroundEnemyBionts.clear();
    const Ref<Object> grazing = Shoot(kRocket, Ahead(0, 0), kUpward);
    RunFrames(5);
    EXPECT_TRUE(grazing->IsShown());
}

TEST_F(SkillTest, ASlowFrameDoesNotSendARocketIntoOrbit) {
    const Ref<Object> rocket = Shoot(kRocket, Ahead(0, 8), kUpward);
    // Nine frames of 0.1 seconds make 0.9 seconds in coarse steps. By then the rocket must have
    // stayed below 27.5 and have turned from straight up to forward.
    RunFrames(9, 0.1f);
    EXPECT_LT(rocket->Position().y, 8 + 15 + 4.5f);
    EXPECT_THAT(rocket->Forward(), IsNear(kForward));
}

TEST_F(SkillTest, ARocketRecalledWhileTurningStartsItsNextFlightAfresh) {
    const Ref<TargetDummy> target = AddDummy(Ahead(30));
    const Ref<Object> rocket = Shoot(kRocket, Ahead(0, 8), kUpward);
    // The mark on the target goes up once a rocket has claimed it. Hiding the rocket has to take
    // the mark down again, or the enemy would stay claimed by a rocket that is no longer flying.
    ASSERT_TRUE(Within(1, [&] { return target->BeTrackered; }));
    rocket->Hide();
    EXPECT_FALSE(target->BeTrackered);
    // The pool must return the very same object, otherwise the check below would say nothing about
    // state left from the first flight.
    ASSERT_EQ(Shoot(kRocket, Ahead(0, 8), kUpward), rocket);
    // A quarter of a second is still within the straight climb, so a rocket that kept its old turn
    // would no longer face up.
    RunSeconds(0.25f);
    EXPECT_THAT(rocket->Forward(), IsNear(kUp));
}

TEST_F(SkillTest, TrackingRocketsSpreadOverACrowd) {
    List<Ref<TargetDummy>> crowd;
    for (int i = 0; i < 6; ++i) {
        crowd.Add(AddDummy(Ahead(12 + 7.0f * static_cast<float>(i))));
    }
    for (int i = 0; i < 4; ++i) {
        Shoot(kRocket, Ahead(0, 8), kUpward);
    }
    RunSeconds(2);
    // Four rockets give four dummies with exactly one blow only if no two share a target; two
    // rockets on one dummy would leave at most two such dummies.
    EXPECT_EQ(std::ranges::count_if(crowd, [](const Ref<TargetDummy>& one) { return one->blows.Count() == 1; }), 4);
}

TEST_F(SkillTest, TheLauncherSharesOutTheEnemiesInView) {
    WriteContent("templates/blind_rocket.json",
                 R"({ "base": "skills/parts/salvo_rocket", "T3Missile": { "BeTrackerTarget": false } })");
    const Ref<Object> launcher = Spawn(
        R"({ "base": "skills/tanks/rocket_salvo", "with": { "rocket": "@blind_rocket" } })", Player::self->Owner());
    // This enemy is listed too but lies out of view, so 300 must not turn up among the aims of any
    // round.
    AddDummy(Ahead(300));
    // Each row holds the aims of the four rockets after one more enemy has been added, at the last
    // distance of the row. With two enemies each gets two rockets; with three, at 10, 20 and 30,
    // the spare rocket goes to the last one.
    const std::vector<std::vector<float>> shares{
        {10, 10, 10, 10}, {10, 10, 20, 20}, {10, 20, 30, 30}, {10, 20, 30, 40}};
    for (const std::vector<float>& expected : shares) {
        AddDummy(Ahead(expected.back()));
        launcher->Show();
        RunSeconds(1);
        std::vector<float> aims;
        // Hidden copies are listed as well, so finding exactly four aims in each round also means
        // that the four rockets of the round before were used again. The wait at the end of the
        // loop gives them time to return.
        for (const Ref<Object>& rocket : CopiesOf("blind_rocket")) {
            aims.push_back(std::round(rocket->Get<T3Missile>()->TargetPos.z - TankZ()));
        }
        EXPECT_THAT(aims, testing::UnorderedElementsAreArray(expected));
        RunSeconds(3);
    }
}

TEST_F(SkillTest, AShowHoldsTheTankAndGivesTheBarsBackEvenIfCutShort) {
    const Ref<Object> show = Spawn(R"({ "base": "skills/kit/show" })", Player::self->Owner());
    // After 2.1 seconds the show has ended by itself and the Hide below comes on top of that;
    // after 0.5 it is still running and Hide cuts it short. Both ways all three flags must be
    // down.
    for (const float seconds : {2.1f, 0.5f}) {
        show->Show();
        EXPECT_TRUE(Player::self->IsDisControl && Player::self->isInSkill && Data::self->isNonShowHpTF);
        RunSeconds(seconds);
        EXPECT_EQ(show->IsActive(), seconds < 2);
        show->Hide();
        EXPECT_FALSE(Player::self->IsDisControl || Player::self->isInSkill || Data::self->isNonShowHpTF);
    }
}

TEST_F(SkillTest, StepsFollowTheAnimationOneAFrameAndTheSkillWaitsForTheLast) {
    const Ref<TargetDummy> caster = AddDummy(Ahead(20));
    const Ref<Object> skill = Spawn(R"({
        "Skill": { "isStopByFrozen": true, "SkillSteps": [
            { "skillStepTF": "A", "StartWithAnim": 0.2 },
            { "skillStepTF": "B", "StartWithAnim": 0.2, "isAutoHide": true, "HideWithAnim": 0.5 }
        ] },
        "children": [{ "name": "A", "active": false }, { "name": "B", "active": false }]
    })",
                                    caster->Owner());
    // Puts the caster at a point of an animation, runs one frame and names what is active: S for
    // the skill, A and B for its steps.
    const auto shownAt = [&](const std::string& state, float time) {
        caster->curAnimatorStateInfo = {state, 1, time};
        RunFrames(1);
        const auto mark = [](const Ref<Object>& object, const char* letter) {
            return object->IsActive() ? letter : "";
        };
        return std::string(mark(skill, "S")) + mark(skill->Find("A"), "A") + mark(skill->Find("B"), "B");
    };
    // Being far into another animation starts nothing, and 0.1 is before the start at 0.2. At 0.3
    // both steps are due, but B has to wait one frame for A. At 1.2 the animation is over and B
    // has hidden itself, while A, which has no hide time, keeps the skill open until it is hidden.
    EXPECT_EQ(shownAt("Move", 0.9f), "S");
    EXPECT_EQ(shownAt("Skill", 0.1f), "S");
    EXPECT_EQ(shownAt("Skill", 0.3f), "SA");
    EXPECT_EQ(shownAt("Skill", 0.3f), "SAB");
    EXPECT_EQ(shownAt("Skill", 1.2f), "SA");
    skill->Find("A")->Hide();
    EXPECT_EQ(shownAt("Skill", 1.3f), "");

    // A second showing begins with the first step again. The frozen state then ends the skill at
    // once, even with a step still active.
    skill->Show();
    EXPECT_EQ(shownAt("Skill", 0.3f), "SA");
    caster->curDebuffType = HurtType::Forzen;
    EXPECT_EQ(shownAt("Skill", 0.3f), "");
}

TEST_F(SkillTest, EffectsArePlacedFromTheCasterOrItsTargetAndDropToTheGround) {
    const Ref<TargetDummy> caster = AddDummy(Ahead(30, 12));
    caster->Owner().SetEulerAngles({0, 180, 0});
    Spawn(R"({
        "scale": 2,
        "ShowSkillEffect": { "spawns": [{ "EffectNeedShows": [{ "Obj": "@weapons/impacts/shell_impact" }],
                                          "isOnGround": true, "addPointLocalV3": [0, 1, 5], "isChangeRotate": true }] },
        "PlayerShowSkillEffect": { "spawns": [{ "Objs": ["@weapons/impacts/laser_impact"], "startPoint": "Target",
                                                "addPointLocalV3": [0, 1, 5], "delayTime": 0.3 }] }
    })",
          caster->Owner());
    const Ref<Object> atOnce = CopiesOf("shell_impact")[0];
    // The caster faces backwards, so 5 ahead of it is 30 - 5 = 25. The ground replaces its height
    // of 12 before the 1 is added, and the scale of 2 leaves this offset alone.
    EXPECT_THAT(atOnce->Position(), IsNear(Ahead(25, 1)));
    EXPECT_THAT(atOnce->Forward(), IsNear(-kForward));

    RunSeconds(0.25f);
    EXPECT_THAT(CopiesOf("laser_impact"), IsEmpty());
    RunSeconds(0.3f);
    ASSERT_THAT(CopiesOf("laser_impact"), SizeIs(1));
    // Here the scale does count: the offset of 1 and 5 becomes 2 up and 10 back, measured from the
    // tank as the caster's target.
    EXPECT_THAT(CopiesOf("laser_impact")[0]->Position(), IsNear(Ahead(-10, 2), 0.05f));
}

TEST_F(SkillTest, ARobotsPreparationPlaysItsStepsCallsThePlaneBackAndStartsTheSkill) {
    FollowC& plane = AddIdlePlane();
    Player& robot = *Player::self;
    // The first step lifts the body to a local height of 3; the second, completed below, creates
    // the impact effect.
    robot.skillPreData = {{0.2f, {}, {{0, 3, 0}, 0.1f}}, {0.2f, {}, {}}};
    robot.skillPreData[1].aniObjEffect = {
        .effectObj = Templates::Get("weapons/impacts/shell_impact"), .beCreatObj = true, .effectPos = robot.Owner()};
    robot.SetEnabled(false);
    robot.curStateType = Player::StateEnum::SkillPre;
    plane.SetPlayerInSkill(true);
    Spawn(R"({ "Animator": { "graph": { "states": {
        "SkillPre": { "length": 1, "behaviour": "Ani_Robot6_SkillPre" }
    } } } })");
    // The state lasts one second. At 0.8 both steps have played and the plane is still held, at
    // 0.92 it is released while the robot is still preparing, and at 1.07 the state has run out
    // and the skill begins.
    RunSeconds(0.8f);
    EXPECT_THAT(CopiesOf("shell_impact"), SizeIs(1));
    EXPECT_NEAR(robot.MyTFBody->LocalPosition().y, 3, 0.01f);
    EXPECT_TRUE(plane.bePlayerInSkill);
    RunSeconds(0.12f);
    EXPECT_FALSE(plane.bePlayerInSkill);
    EXPECT_EQ(robot.curStateType, Player::StateEnum::SkillPre);
    RunSeconds(0.15f);
    EXPECT_EQ(robot.curStateType, Player::StateEnum::Skill);
}

TEST_F(SkillTest, AVolleyFiresAWaveAFrameAndEndsWithTheLevel) {
    const Ref<Object> volley = ShootVariant("skills/planes/sonic_blades", R"("SpawnBullet": { "_Spawns": [
        { "WaveNum": 3, "SpawnNum": 2, "WaveInterval": 9 }, { "WaveInterval": 0.05 }] })",
                                            Ahead(0, 20));
    std::vector<int> counts;
    // The cap of 20 frames ends the loop if the volley never hides.
    while (volley->IsShown() && counts.size() < 20) {
        RunFrames(1);
        counts.push_back(CopiesOf("sonic_blade").Count());
    }
    // Three waves of two come on successive frames, so the interval of 9 holds none of them back.
    // The second entry uses the default wave and adds its one blade on the sixth frame, and the
    // volley hides on the seventh.
    EXPECT_THAT(counts, ElementsAre(2, 4, 6, 6, 6, 7, 7));

    volley->Show();
    Data::self->isGameWin = true;
    RunFrames(1);
    EXPECT_FALSE(volley->IsShown());
}

TEST_F(SkillTest, BombsLandAtTheirRangeTheWayTheTankLooks) {
    for (const std::string bomb : {"skills/parts/tangerine_bomb", "skills/parts/burr_bomb"}) {
        for (const float way : {1.0f, -1.0f}) {
            Player::self->isLookRight = way > 0;
            const Ref<Object> flying = Shoot(bomb, Ahead(0, 12));
            ASSERT_TRUE(Within(2, [&] { return !flying->IsShown(); })) << bomb;
            EXPECT_THAT(flying->Position(), IsNear(Ahead(25 * way, 0), 3)) << bomb;
        }
    }
    RunSeconds(2);
    EXPECT_THAT(StillFlying(), IsEmpty());
}

// Leaving a level puts the pool away and ends the tank, maybe in the moment between a bomb's throw and its launch;
// a blast that still comes has the strength of the tank in use.
TEST_F(SkillTest, ABombThrownAsTheLevelIsLeftStaysAway) {
    // The pass that destroys the tank comes last, because nothing here creates a new one for a
    // further pass.
    for (const bool isPoolHidden : {true, false}) {
        const Ref<Object> bomb = Shoot("skills/parts/burr_bomb", Ahead(0, 12));
        if (isPoolHidden) {
            Data::self->objectPool->SetHideAll();
        } else {
            Player::self->Owner().Destroy();
        }
        RunSeconds(1);
        EXPECT_EQ(TakeFaults(), 0) << isPoolHidden;
        // The reference is tested before it is used, so a bomb that no longer exists counts as
        // staying away.
        EXPECT_FALSE(bomb && bomb->IsShown()) << isPoolHidden;
    }
}

TEST_F(SkillTest, ABombStoppedEarlyLeavesNoArcForItsNextFlight) {
    const Ref<Object> bomb = Shoot("skills/parts/tangerine_bomb", Ahead(0, 12));
    RunSeconds(0.2f);
    bomb->Hide();
    // Any later movement would come from an arc that outlived the Hide and would also drag the
    // next flight of this copy.
    const Vec3 stopped = bomb->Position();
    RunSeconds(0.5f);
    EXPECT_THAT(bomb->Position(), IsNear(stopped));
}

TEST_F(SkillTest, TheWhirlwindHurtsMonstersOnEachPassAndNothingElse) {
    // The dummy is on the enemy layer and in the enemy list but is no Enemy, which is the
    // difference the whirlwind has to notice.
    const Ref<TargetDummy> noMonster = AddDummy(Ahead(20));
    const Ref<Enemy> monster = Send("radish", 35);
    monster->curHp = 1000;
    const Ref<Object> whirlwind = Shoot("skills/planes/grape_whirlwind", kZero);
    // It was launched at the origin, so it finds its own starting place 4 behind the tank.
    EXPECT_THAT(whirlwind->Position(), IsNear(Ahead(-4, 0), 0.1f));
    RunSeconds(3.5f);
    // Two passes hurt twice: at plane level 1 that would be 2 * 176 = 352, well within the 1000
    // health given above.
    EXPECT_EQ(1000 - monster->curHp, 2 * (150 + 26 * Combat::PlaneLevel()));
    EXPECT_THAT(noMonster->blows, IsEmpty());
    EXPECT_THAT(whirlwind->Find("Swell/Funnel")->Forward(), IsNear(kForward));
}

// The bath tide's duck rocks a little either way on its breaker; it never turns over.
TEST_F(SkillTest, TheDuckOnTheBathTideRocksALittle) {
    const Ref<Object> duck = Shoot("skills/parts/duck_wave", Ahead(0))->Find("Breaker/Duck");
    float farthest = 0;
    for (int step = 0; step < 30; ++step) {
        RunSeconds(0.02f);
        // Angles may be reported from 0 to 360, so 350 is folded to -10 before its size is taken;
        // otherwise a small tilt backwards would look like a full turn.
        farthest = std::max(farthest, std::abs(std::remainder(duck->LocalEulerAngles().x, 360.0f)));
    }
    EXPECT_GT(farthest, 10);
    EXPECT_LT(farthest, 12.5f);
}

TEST_F(SkillTest, ContentThatWouldHangOrBreakIsRejected) {
    // Each case pairs a piece of content with words that the error from spawning it has to
    // contain.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({ "base": "skills/kit/volley", "SpawnBullet": { "_Spawns": [{ "WaveNum": 0 }] } })", "never end"},
        {R"({ "children": [{ "base": "skills/planes/bee_swarm" }] })", "isHideByOther"},
        {R"({ "base": "skills/tanks/rocket_salvo", "T3MissileCreat": { "spawns": [] } })", "exactly four"},
        {R"({ "base": "weapons/kit/strike", "Rigidbody": null })", "Rigidbody"},
    };
    for (const auto& [json, problem] : cases) {
        EXPECT_THAT(SpawnError(json), HasSubstr(problem));
    }
}

}  // namespace

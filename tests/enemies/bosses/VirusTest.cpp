/*
 * Flies the virus lord's fight: his warning and fly-in, his flinches, attacks and laughs, his
 * death, and the viruses that cling to the plane. Come takes him from the pool, gives his
 * movePathControl the paths and then starts his arrival; InPlay goes on until he reaches SkyMove,
 * from where the tests drive him by hits, SetState or PathControl. The slime, his venom, has
 * states of its own that must follow his. The count of bosses in Data::self is shared, so it is
 * compared with a value read before the change.
 */
#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/Virus.h"
#include "enemies/fly/Hazards.h"
#include "enemies/fly/MovePathControl.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Templates.h"
#include "flow/fly/FlyEnemyWave.h"
#include "flow/fly/FlyEnemyWaveCreat.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "tests/game_support/LevelTest.h"
#include "world/paths/PathController.h"

namespace {

using State = ObjectBase::StateEnum;
using PlaneState = FollowC::StateEnum;

/// The virus lord from his template, taken from the pool in a level of chapter 16 and started as the fly mode's waves
/// start him, high over the plane and straight ahead of it.
class VirusTest : public LevelTest {
protected:
    VirusTest() {
        StartLevel(16);
        // A slow round without points, so that only the test changes his state.
        WriteContent("templates/TestVirus/round.json", R"({ "base": "flyers/paths/base", "with": {
            "speed": 2, "loop": true, "closed": true, "points": [{ "at": [0, 0, 0] }, { "at": [0, 4, 0] }] } })");
    }

    // The paths are flown in the order given: entry 0 is his fly-in, entry 1 his round. He is
    // returned without a frame having been run, so a test can check what his coming does at once.
    Ref<Virus> Come(const std::vector<std::string>& paths = {"bosses/virus/lord_entry", "TestVirus/round"},
                    Vec3 ahead = Vec3(0, 10, 40)) {
        // The partner plane may be gone, as in the test that destroys it; the distance is then
        // measured from the tank.
        const Object& near = FollowC::self ? FollowC::self->Owner() : Player::self->Owner();
        const Vec3 place = near.Position() + ahead;
        const Ref<Object> body = Data::self->objectPool->SetSpawn(Templates::Get("bosses/virus/Virus"), place);
        body->Show();
        List<AddMovePath> entries;
        for (const std::string& path : paths) {
            entries.Add({.movePath = Templates::Get(path)});
        }
        const Ref<Virus> boss = body->Get<Virus>();
        boss->movePathControl->SetInit(entries);
        boss->SetBossFlyCome();
        return boss;
    }

    /// Come, and in view: the fight is on.
    Ref<Virus> InPlay(const std::vector<std::string>& paths = {"bosses/virus/lord_entry", "TestVirus/round"}) {
        const Ref<Virus> boss = Come(paths);
        RunUntil([&] { return boss->curStateType == State::SkyMove; }, 10);
        return boss;
    }

    // The damage goes through SetReceiveAttack, so flinch and death follow from it; the drone test
    // calls SetDead instead.
    static void Hit(Virus& boss, int attack) { boss.SetReceiveAttack(attack, kZero, false, HurtType::Red, 0, false); }

    static bool IsPathRunning(const Virus& boss) {
        const Ref<PathController>& path = boss.movePathControl->curPathCon;
        // Also false while there is no current path, so it can be asked before his fly-in has
        // begun.
        return path && !path->mSplineInterp->BeSetStop;
    }
};

TEST_F(VirusTest, HeWarnsHoldsThePlaneAndComesInTwoSecondsLater) {
    const float bosses = Data::self->curAttackBossNum;
    const Ref<Virus> boss = Come();
    EXPECT_EQ(Data::self->curAttackBossNum, bosses + 1);
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.Contains(boss));
    EXPECT_TRUE(Data::self->beBtnDisable);
    EXPECT_FALSE(FollowC::self->BeControlMove);
    EXPECT_FALSE(IsPathRunning(*boss)) << "the path waits for the warning";
    EXPECT_TRUE(boss->venom);

    // 1.9 s and then 0.2 s more bracket the two seconds: he still waits at 1.9 and is under way by
    // 2.1.
    RunSeconds(1.9f);
    EXPECT_FALSE(boss->BeCanControl);
    RunSeconds(0.2f);
    EXPECT_TRUE(boss->BeCanControl);
    EXPECT_TRUE(IsPathRunning(*boss));
    RunUntil([&] { return boss->curStateType == State::SkyMove; }, 10);
    EXPECT_FALSE(Data::self->beBtnDisable);
    EXPECT_TRUE(FollowC::self->BeControlMove);
    EXPECT_EQ(FollowC::self->curStateType, PlaneState::FlyShoot_Attack);
    EXPECT_EQ(boss->venom->curStateType, Venom::StateType::SkyMove);
}

TEST_F(VirusTest, WithoutAPartnerHisComingBringsThePlaneBack) {
    // Tank 5's merge destroys the partner plane.
    FollowC::self->Owner().Destroy();
    // The frame lets the destruction take effect. With self still set, Come would have no plane to
    // bring back.
    RunFrames(1);
    ASSERT_FALSE(FollowC::self);
    const Ref<Virus> boss = Come();
    ASSERT_TRUE(FollowC::self);
    EXPECT_FALSE(FollowC::self->isStandBy);
    RunUntil([&] { return boss->curStateType == State::SkyMove; }, 10);
    EXPECT_TRUE(FollowC::self->BeControlMove);
}

TEST_F(VirusTest, HitsFlinchOnceInAWhileAndNeverDuringHisActs) {
    const Ref<Virus> boss = InPlay();
    const int hp = boss->curHp;
    Hit(*boss, 10);
    EXPECT_EQ(boss->curHp, hp - 10);
    EXPECT_EQ(boss->curStateType, State::Hurt);
    // Put back by hand, so that the delay alone can keep the second hit from making him flinch.
    boss->SetState(State::SkyMove);
    Hit(*boss, 10);
    EXPECT_EQ(boss->curStateType, State::SkyMove) << "a second hit within the delay";
    for (const State busy : {State::Attack, State::Happy, State::AttackStart, State::AttackEnd}) {
        // Clears the delay, so that the busy state alone can be what holds the flinch back.
        boss->hurtDelayTime = 0;
        boss->SetState(busy);
        Hit(*boss, 10);
        EXPECT_EQ(boss->curStateType, busy) << static_cast<int>(busy);
    }
    // Two hits before the loop and one in each of the four busy states: 6 * 10 = 60.
    EXPECT_EQ(boss->curHp, hp - 60) << "each hit counts all the same";
}

TEST_F(VirusTest, AHitAsHeFliesInCountsButDoesNotMakeHimMissHisArrival) {
    // Far enough ahead that his fly-in has begun before he is in view. The plane's drones ram him there.
    const Ref<Virus> boss = Come({"bosses/virus/lord_entry", "TestVirus/round"}, Vec3(0, 10, 70));
    RunUntil([&] { return boss->curStateType == State::FlyMoveIn; }, 3);
    // The test proves nothing unless he is still out of view, hence the 70 units ahead instead of
    // the usual 40.
    ASSERT_FALSE(Tool::CheckInCamera(boss->Owner(), boss->distanceCamera));
    const int hp = boss->curHp;
    Hit(*boss, 10);
    EXPECT_EQ(boss->curHp, hp - 10);
    EXPECT_EQ(boss->curStateType, State::FlyMoveIn);
    RunUntil([&] { return boss->curStateType == State::SkyMove; }, 10);
    // Control and buttons come back with his arrival, so they show that the hit did not cost him
    // that step.
    EXPECT_TRUE(FollowC::self->BeControlMove);
    EXPECT_FALSE(Data::self->beBtnDisable);
}

TEST_F(VirusTest, HisDeathEndsTheOthersOnceAndLetsTheFlyModeFinish) {
    const Ref<Virus> boss = InPlay();
    const auto launch = [] {
        const Vec3 place = FollowC::self->Owner().Position() + Vec3(0, 0, 20);
        const Ref<Object> flier = Data::self->objectPool->SetSpawn(Templates::Get("flyers/bee_pig"), place);
        flier->Show();
        flier->Get<MovePathControl>()->SetInit({{.movePath = Templates::Get("TestVirus/round")}});
        return flier;
    };
    const Ref<Object> locked = launch();
    const Ref<Object> free = launch();
    // The two fliers share a place and a path and differ in this flag alone, so it must be what
    // spares one of them.
    locked->Get<ObjectBase>()->BeTrackered = true;
    const float bosses = Data::self->curAttackBossNum;

    Hit(*boss, boss->curHp);
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(boss->curStateType, State::Dead);
    EXPECT_EQ(boss->venom->curStateType, Venom::StateType::Dead);
    EXPECT_TRUE(Data::self->beBtnDisable);
    EXPECT_EQ(FollowC::self->curStateType, PlaneState::FlyShoot_Idle);
    const int hp = boss->curHp;
    Hit(*boss, 10);
    EXPECT_EQ(boss->curHp, hp) << "the dead take no hits";

    // A death by a hit plays out first; he must be counted off and out of the list by the time his
    // body is hidden.
    RunUntil([&] { return !boss->Owner().IsShown(); }, 5);
    EXPECT_EQ(Data::self->curAttackBossNum, bosses - 1);
    EXPECT_FALSE(Data::self->curSkyEnemyBionts.Contains(boss));
    EXPECT_EQ(free->Get<ObjectBase>()->curStateType, State::Dead) << "the fliers die with him";
    EXPECT_NE(locked->Get<ObjectBase>()->curStateType, State::Dead) << "but not one that a homing shot has locked on";
    RunSeconds(1);
    EXPECT_EQ(Data::self->curAttackBossNum, bosses - 1) << "counted off once, though the clip stays at its end";
}

TEST_F(VirusTest, ADroneThatRamsHimEndsHimAtOnceWithoutAHit) {
    // The plane's drones call SetDead on whatever gets past them, bosses too.
    const Ref<Virus> boss = InPlay();
    const float bosses = Data::self->curAttackBossNum;
    // No frame runs between this call and the checks, so he must be hidden and counted off within
    // the call itself, whereas after a deadly hit his body stays for a while.
    boss->SetDead();
    EXPECT_TRUE(boss->isDead);
    EXPECT_FALSE(boss->Owner().IsShown());
    EXPECT_EQ(Data::self->curAttackBossNum, bosses - 1);
    EXPECT_FALSE(Data::self->curSkyEnemyBionts.Contains(boss));
}

TEST_F(VirusTest, ASpeedUpLeavesHimOnHisRound) {
    // Swept away with the other fliers, he would never come back to be beaten, and the sky could not be won.
    const Ref<Virus> boss = InPlay();
    // As the fly mode hands its speed to every flier in the sky, and to those that come while it lasts.
    boss->SetDoubleSpeed(2);
    EXPECT_FALSE(boss->isAccelerate);
    RunSeconds(3);
    EXPECT_TRUE(IsPathRunning(*boss));
    // Index 1 is the round, so this shows that he got past his fly-in.
    RunUntil([&] { return boss->movePathControl->movePathI == 1; }, 5);
    EXPECT_TRUE(IsPathRunning(*boss)) << "he goes on to his round";
}

TEST_F(VirusTest, HisLaughIsHeard) {
    const Ref<Virus> boss = InPlay();
    // The plane's shots could keep the shared effect source busy. Two seconds without them let it
    // fall silent, so that a sound heard later is the laugh.
    FollowC::self->SetCanShoot(false);
    RunSeconds(2);
    const Ref<AudioSource>& effects = SoundEffectMgr::self->effectAS;
    ASSERT_FALSE(effects->IsPlaying());
    boss->PathControl(State::Happy, 0);
    RunFrames(2);
    EXPECT_TRUE(effects->IsPlaying());
}

TEST_F(VirusTest, AWindUpLeadsToTheSameAttackAndALaughToTheSneeze) {
    const Ref<Virus> boss = InPlay();
    // The index given here is carried along: curStartI 1 on the slime, then curAttackI 1 on both,
    // and attacks[1] is inactive again once he is back in SkyMove.
    boss->PathControl(State::AttackStart, 1);
    EXPECT_EQ(boss->venom->curStartI, 1);
    RunUntil([&] { return boss->curStateType == State::Attack; }, 3);
    EXPECT_EQ(boss->curAttackI, 1);
    EXPECT_EQ(boss->venom->curAttackI, 1);
    RunUntil([&] { return boss->curStateType == State::SkyMove; }, 5);
    EXPECT_FALSE(boss->attacks[1]->Owner().IsActive());

    boss->PathControl(State::Happy, 0);
    RunUntil([&] { return boss->curStateType == State::Attack; }, 3);
    EXPECT_EQ(boss->curAttackI, 2) << "before the fly-skill lesson a laugh ends in the sneeze";
}

TEST_F(VirusTest, AfterTheFlySkillLessonHeOnlyLaughsAndHoversWhereHeLaughed) {
    // His real round is flown here because the test waits for a laugh that the path has to bring;
    // TestVirus/round has no such points.
    const Ref<Virus> boss = InPlay({"bosses/virus/lord_entry", "bosses/virus/lord_round"});
    GamePanel::self->beTeachFlySkill = true;
    RunUntil([&] { return boss->curStateType == State::Happy; }, 30);
    EXPECT_FALSE(IsPathRunning(*boss));
    // Waits for any state but Happy, so that a sneeze would end the wait and fail the next check.
    RunUntil([&] { return boss->curStateType != State::Happy; }, 3);
    EXPECT_EQ(boss->curStateType, State::SkyMove);
    const Vec3 there = boss->Owner().Position();
    RunSeconds(3);
    EXPECT_EQ(boss->curStateType, State::SkyMove);
    EXPECT_THAT(boss->Owner().Position(), IsNear(there)) << "his path stays paused";
}

TEST_F(VirusTest, AnAttackCutShortGivesTheAnimatorItsOwnPaceBack) {
    const Ref<Virus> boss = InPlay();
    const auto sneeze = [&] {
        // Waiting for the slowed animator makes sure that the cut comes while the pace is changed;
        // at normal speed the later checks for 1 would pass by themselves.
        boss->PathControl(State::Attack, 2);
        // The sneeze draws its breath slowly.
        RunUntil([&] { return boss->myAnimator->speed < 0.8f; }, 3);
    };
    // Put away with a level that is left, and taken again for the next fight.
    sneeze();
    boss->Owner().Hide();
    ASSERT_EQ(Come(), boss) << "the pool hands out the same copy";
    // No frame has run since he was hidden, so pace and attacks must have been reset by the hiding
    // or by his new coming.
    EXPECT_EQ(boss->myAnimator->speed, 1);
    for (const Ref<NormalSkill>& attack : boss->attacks) {
        EXPECT_FALSE(attack->Owner().IsActive()) << "no attack of his last fight goes on in this one";
    }
    // Ended by his death.
    RunUntil([&] { return boss->curStateType == State::SkyMove; }, 10);
    sneeze();
    Hit(*boss, boss->curHp);
    RunFrames(3);
    EXPECT_EQ(boss->curStateType, State::Dead);
    EXPECT_EQ(boss->myAnimator->speed, 1);
    EXPECT_FALSE(boss->attacks[2]->Owner().IsActive());
}

TEST_F(VirusTest, TheSlimeFollowsEveryStateWithItsVariant) {
    const Ref<Virus> boss = InPlay();
    using Slime = Venom::StateType;
    const std::vector<std::pair<State, Slime>> mapped{
        {State::Hurt, Slime::Hurt},
        {State::Dead, Slime::Dead},
        {State::SkyMove, Slime::SkyMove},
        {State::Attack, Slime::Attack},
        {State::Happy, Slime::Happy},
        {State::FlyMoveIn, Slime::FlyMoveIn},
        {State::AttackStart, Slime::AttackStart},
        {State::DeadReady, Slime::None},
        {State::Idle, Slime::None},
    };
    for (const auto& [state, slime] : mapped) {
        EXPECT_EQ(Venom::FromBoss(state), slime) << static_cast<int>(state);
    }
    // A variant of 3 cannot be mistaken for an index left at 0.
    boss->curHappyI = 3;
    boss->SetState(State::Happy);
    EXPECT_EQ(boss->venom->animator->GetInteger("HappyI"), 3);
    EXPECT_EQ(boss->venom->animator->GetInteger("StateI"), static_cast<int>(Slime::Happy));
    // DeadReady maps to None, which the animator gets as 0. Coming after Happy, it shows that the
    // old state is cleared.
    boss->SetState(State::DeadReady);
    EXPECT_EQ(boss->venom->animator->GetInteger("StateI"), 0);
}

// His clinging viruses

TEST_F(VirusTest, AClingerIsPutAwayInTimeAndGivesBackItsPerch) {
    const auto launch = [](Vec3 offset) {
        const Vec3 place = FollowC::self->Owner().Position() + offset;
        const Ref<Object> body = Data::self->objectPool->SetSpawn(Templates::Get("bosses/virus/clinger"), place);
        body->Show();
        body->Get<MovePathControl>()->SetInit({{.movePath = Templates::Get("flyers/paths/drift")}});
        return body->Get<VirusBuff>();
    };
    // Swept off its path by a speed-up, far from the plane, it would hang there for good.
    const Ref<VirusBuff> swept = launch(Vec3(0, 30, 60));
    swept->SetDoubleSpeed(2);
    const Ref<VirusBuff> clinging = launch(Vec3(0, 0, 10));
    RunUntil([&] { return clinging->isBuffing; }, 8);
    ASSERT_EQ(clinging->buffIndex, 0);
    // The answer is a free perch: 1 while 0 is taken, and 0 again once the clinger is gone.
    ASSERT_EQ(FollowC::self->GetBuffTarget(), 1) << "its perch is taken";
    // 100 s outlasts both waits below, 20 + 5 s, so its own timer cannot be what ends it.
    clinging->buffTm = clinging->curBuffTm = 100;  // it would hold on longer than its recycle
    RunUntil([&] { return !swept->Owner().IsShown(); }, 20);
    RunUntil([&] { return !clinging->Owner().IsShown(); }, 5);
    EXPECT_EQ(FollowC::self->GetBuffTarget(), 0) << "the plane does not keep a virus that is gone";
}

}  // namespace

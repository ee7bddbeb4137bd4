/*
 * Takes fliers from the pool, sends them along paths past or onto the plane and checks their
 * damage, states, movement and return to the pool. Launch joins the three parts a flier needs: the
 * pooled object, its position relative to the plane and the list of paths given to its
 * MovePathControl. Fliers travel toward -z, so progress shows as a falling z. Pooled objects are
 * used again, so several tests look for state left over from an earlier life. Time passes only
 * through RunFrames, RunSeconds and Within.
 */
#include "enemies/base/NormalSkill.h"
#include "enemies/fly/Hazards.h"
#include "enemies/fly/MovePathControl.h"
#include "enemies/fly/SpecialEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "tests/game_support/LevelTest.h"
#include "world/paths/PathController.h"

namespace {

using State = ObjectBase::StateEnum;

class FlyersTest : public LevelTest {
protected:
    // The level is started before FollowC::self is touched. The plane is made vulnerable because
    // many tests read a hit from its health.
    FlyersTest() {
        StartLevel(1);
        FollowC::self->BeInvincible = false;
    }

    static Object& Plane() { return FollowC::self->Owner(); }

    /// Takes a flier from the pool, that far ahead of the plane and that high above it, onto those paths.
    /// Each path may drift the flier along z by `drift` a second.
    static Ref<ObjectBase> Launch(const std::string& kind, std::vector<std::string> paths = {"flyers/paths/straight"},
                                  Vec3 offset = {0, 0, 30}, float drift = 0) {
        // The pool may hand back a flier that has already lived once, so SetInit has to follow
        // with the new paths.
        const Ref<Object> flier =
            Data::self->objectPool->SetSpawn(Templates::Get("flyers/" + kind), Plane().Position() + offset);
        // Each name becomes one entry, in flying order, and all of them share the same drift.
        List<AddMovePath> entries;
        for (const std::string& path : paths) {
            entries.Add({.moveSpeed = drift, .movePath = Templates::Get(path)});
        }
        flier->Get<MovePathControl>()->SetInit(entries);
        return flier->Get<ObjectBase>();
    }

    // The condition is tested before each frame and again at the end, so one that already holds
    // costs no frame and one met in the last frame still counts. It can therefore run again after
    // it has come true and should have no side effects.
    bool Within(float seconds, const std::function<bool()>& condition) {
        for (float time = 0; time < seconds && !condition(); time += kFrame) {
            RunFrames(1);
        }
        return condition();
    }

    static void Hit(ObjectBase& flier, int attack) {
        flier.SetReceiveAttack(attack, kZero, false, HurtType::Red, 0, false);
    }
};

}  // namespace

namespace {

// The parameter is the name of a template under "flyers/", so each kind goes through the whole
// life below.
class EveryFlier : public FlyersTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryFlier, FliesItsPathIsKilledAndComesBackFromThePool) {
    const int kills = ChapterMgr::self->CurResucedEnemyNum;
    const Ref<ObjectBase> flier = Launch(GetParam());
    const float startZ = flier->Owner().Position().z;
    const int level = Data::self->GetChapterLv();
    EXPECT_EQ(flier->maxHp, flier->baseHp + flier->baseHpAdd * level);
    EXPECT_EQ(flier->curStateType, State::Move);
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.Contains(flier));
    EXPECT_EQ(flier->attackTargetObj, FollowC::self);

    RunSeconds(1);
    // One second has to bring it more than 8 toward -z.
    EXPECT_LT(flier->Owner().Position().z, startZ - 8);  // it flies the plane's way
    // The path is remembered now, so that its return to the pool can be checked after the kill.
    const Ref<PathController> path = flier->Get<MovePathControl>()->curPathCon;
    ASSERT_TRUE(path);

    // Half the health, rounded down, hurts without killing: of 15 it takes 7 and leaves 8. The
    // full amount then kills whatever is left.
    Hit(*flier, flier->maxHp / 2);
    EXPECT_EQ(flier->curStateType, State::Hurt);
    EXPECT_TRUE(Within(1, [&] { return flier->curStateType == State::Move; }));
    Hit(*flier, flier->maxHp);
    EXPECT_TRUE(flier->isDead);
    EXPECT_EQ(flier->curStateType, State::Dead);
    // A dead flier stays shown for a while, so the checks on its path and on the lists wait until
    // it is hidden.
    EXPECT_TRUE(Within(4, [&] { return !flier->Owner().IsShown(); }));
    EXPECT_FALSE(path->Owner().IsShown());  // the path went back to its pool
    EXPECT_FALSE(Data::self->curSkyEnemyBionts.Contains(flier));
    EXPECT_EQ(ChapterMgr::self->CurResucedEnemyNum, kills + 1);

    // The same object has to come back, with death flag, health and state reset; a flier that kept
    // them would be dead on arrival.
    const Ref<ObjectBase> again = Launch(GetParam());
    EXPECT_EQ(again, flier);
    EXPECT_FALSE(again->isDead);
    EXPECT_EQ(again->curHp, again->maxHp);
    EXPECT_EQ(again->curStateType, State::Move);
    Hit(*again, again->maxHp);
    EXPECT_TRUE(Within(4, [&] { return !again->Owner().IsShown(); }));
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryFlier,
                         testing::Values("bee_pig", "eye_drone", "armor_beetle", "elite_eye", "big_mouth"));

TEST_F(FlyersTest, AFlierThatHasBeenInViewVanishesOnceItLeavesIt) {
    // Spawned beyond the right edge, it is kept until it has once come in.
    const Ref<ObjectBase> late = Launch("bee_pig", {"flyers/paths/straight"}, {0, 0, 200});
    // It is still out of view after two seconds, so the rule for leaving the view must not apply
    // to it yet.
    RunSeconds(2);
    EXPECT_TRUE(late->Owner().IsShown());
    const Ref<SpecialEnemy> special = late->Owner().Get<SpecialEnemy>();
    EXPECT_FALSE(special->BeHasInCamera);

    const Ref<ObjectBase> passing = Launch("bee_pig", {"flyers/paths/straight"}, {0, 0, 10});
    EXPECT_TRUE(Within(1, [&] { return passing->Owner().Get<SpecialEnemy>()->BeHasInCamera; }));
    EXPECT_TRUE(Within(10, [&] { return !passing->Owner().IsShown(); }));
    // Leaving the view marks it dead as well, although nothing hit it.
    EXPECT_TRUE(passing->isDead);
}

TEST_F(FlyersTest, ARammerHurtsWhatItTouchesAndDiesOfIt) {
    const int hp = FollowC::self->curHp;
    // Without an offset it overlaps the plane from the start.
    const Ref<ObjectBase> bee = Launch("bee_pig", {"flyers/paths/straight"}, {0, 0, 0});
    EXPECT_TRUE(Within(0.5f, [&] { return bee->isDead; }));
    // The loss equals one attack exactly, so a second touch before it died would fail here.
    EXPECT_EQ(FollowC::self->curHp, hp - bee->attackDamage);
    EXPECT_EQ(bee->curStateType, State::Dead);
}

TEST_F(FlyersTest, AnEliteHurtsInBurstsAndTakesTheCrashDamage) {
    // The fixture doesn't set this object up, and the rush below is switched on through it.
    FlyShootModel::self = Spawn(R"({ "FlyShootModel": {} })")->Get<FlyShootModel>();
    const int hp = FollowC::self->curHp;
    const Ref<ObjectBase> elite = Launch("armor_beetle", {"flyers/paths/drift"}, {0, 0, 0});
    elite->Owner().Get<MovePathControl>()->SetTargetDead();  // it hangs on the plane
    RunFrames(1);
    EXPECT_LT(FollowC::self->curHp, hp);
    EXPECT_FALSE(elite->isDead);
    // The touch works both ways: the elite loses at least the plane's crash damage and still
    // survives.
    EXPECT_LE(elite->curHp, elite->maxHp - FollowC::self->GetColliderDamage());

    const Ref<EliteEnemy> burst = elite->Owner().Get<EliteEnemy>();
    // BeAttack turns false when the burst ends and the rest begins.
    ASSERT_TRUE(Within(1, [&] { return !burst->BeAttack; }));
    const int resting = FollowC::self->curHp;
    RunSeconds(0.5f);  // a touch that lasts through the rest hurts nobody
    EXPECT_EQ(FollowC::self->curHp, resting);

    // During the rush the same touch kills an elite at once instead of only hurting it.
    FlyShootModel::self->isAccelerate = true;
    const Ref<ObjectBase> rushing = Launch("armor_beetle", {"flyers/paths/drift"}, {0, 0, 0});
    EXPECT_TRUE(Within(0.2f, [&] { return rushing->isDead; }));
}

}  // namespace

namespace {

TEST_F(FlyersTest, PathsRunOneAfterAnotherWithoutAJumpAndTheLastEndHidesTheFlier) {
    Data::self->ObjOutCameraRectV4 = {1000, -1000, -1000, 1000};  // a view that it never leaves
    // Above the plane, so that nothing touches it, and drifting: the next path starts where the drift has taken it.
    const Ref<ObjectBase> bee =
        Launch("bee_pig", {"flyers/paths/wave", "flyers/paths/wave", "flyers/paths/straight"}, {0, 40, 30}, -4);
    const Ref<MovePathControl> mover = bee->Owner().Get<MovePathControl>();
    Vec3 last = bee->Owner().Position();
    float longestStep = 0;
    std::vector<int> seen;
    // The frame limit ends the loop if the flier never hides; the checks below then fail instead
    // of the test hanging.
    while (bee->Owner().IsShown() && seen.size() < 2000) {
        RunFrames(1);
        longestStep = std::max(longestStep, Distance(bee->Owner().Position(), last));
        last = bee->Owner().Position();
        // Only changes of the index are kept, so 0, 0, 1, 1, 2, 3 is stored as 0, 1, 2, 3.
        if (seen.empty() || seen.back() != mover->movePathI) {
            seen.push_back(mover->movePathI);
        }
    }
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2, 3));  // 3: past the last
    EXPECT_FALSE(bee->Owner().IsShown());
    EXPECT_LT(longestStep, 1);  // 18 units a second is 0.4 a frame
}

TEST_F(FlyersTest, APooledFlierForgetsTheDriftOfItsLastLife) {
    Data::self->ObjOutCameraRectV4 = {1000, -1000, -1000, 1000};
    const Ref<ObjectBase> bee = Launch("bee_pig", {"flyers/paths/drift"}, {0, 40, 30}, -4);
    // Two frames let the drift of -4 take hold before the flier is hidden and so given back.
    RunFrames(2);
    bee->Owner().Hide();
    // The next life's only path is missing: the flier is left where it was taken from the pool.
    const Ref<Object> taken =
        Data::self->objectPool->SetSpawn(Templates::Get("flyers/bee_pig"), Plane().Position() + Vec3{0, 40, 30});
    // Unless the pool returns the very same flier, nothing below would say anything about a second
    // life.
    ASSERT_EQ(taken, &bee->Owner());
    taken->Get<MovePathControl>()->SetInit({AddMovePath{}});
    const Vec3 at = taken->Position();
    RunSeconds(1);
    // A leftover drift of -4 a second would have moved it by 4, far beyond the tolerance.
    EXPECT_THAT(taken->Position(), IsNear(at, 0.01f));
}

TEST_F(FlyersTest, AnEyeStopsAnnouncesItsShotFiresAndFliesOn) {
    const Ref<ObjectBase> eye = Launch("eye_drone", {"flyers/paths/hover_attack"}, {0, 8, 30});
    const Ref<Object> warning = eye->Owner().Find("Model/Rig/Warn");
    eye->isAwake = false;  // out of the plane's sights
    // The plane has to survive the shot, and with a round number any loss is easy to see.
    FollowC::self->maxHp = FollowC::self->curHp = 100000;
    ASSERT_TRUE(Within(4, [&] { return eye->curStateType == State::Attack; }));
    const Vec3 stop = eye->Owner().Position();
    RunFrames(2);
    EXPECT_TRUE(warning->IsActive());  // the sign goes up well before the shot
    EXPECT_EQ(FollowC::self->curHp, 100000);
    RunFrames(20);
    EXPECT_THAT(eye->Owner().Position(), IsNear(stop, 0.6f));  // it holds still while it attacks

    ASSERT_TRUE(Within(3, [&] { return eye->curStateType == State::Idle; }));
    EXPECT_EQ(eye->myAnimator->speed, 1);
    // The shot may still be in the air when the attack ends, so the plane gets two more seconds to
    // be hit.
    EXPECT_TRUE(Within(2, [&] { return FollowC::self->curHp < 100000; }));  // the shot found the plane
    RunSeconds(0.5f);
    EXPECT_LT(eye->Owner().Position().z, stop.z - 3);  // and flies on once it is over
}

TEST_F(FlyersTest, AnAttackCutShortLeavesTheAnimatorAtItsOwnPace) {
    const Ref<ObjectBase> eye = Launch("eye_drone", {"flyers/paths/hover_attack"}, {0, 8, 30});
    ASSERT_TRUE(Within(4, [&] { return eye->curStateType == State::Attack; }));
    // The hit has to land while the speed is altered, otherwise the reset checked below would
    // prove nothing.
    ASSERT_TRUE(Within(1, [&] { return eye->myAnimator->speed != 1; }));  // the slow part of the wind-up
    // One point hurts without killing, which breaks the attack off through the Hurt state.
    Hit(*eye, 1);
    RunFrames(3);
    EXPECT_EQ(eye->curStateType, State::Hurt);
    EXPECT_EQ(eye->myAnimator->speed, 1);
    // The attack object is switched off too, so it can't go on after the eye has been interrupted.
    EXPECT_FALSE(eye->Owner().Get<EyeEnemy>()->attacks[0]->Owner().IsActive());
}

TEST_F(FlyersTest, AnObstacleHurtsAtTheTouchAndThenOnceAPause) {
    const Ref<ObjectBase> mine = Launch("spike_mine", {"flyers/paths/drift"}, {0, 0, 0});
    // Taken off its path, the mine stays where it touches the plane, so the contact lasts for the
    // whole measurement.
    mine->Owner().Get<MovePathControl>()->SetTargetDead();
    std::vector<float> hits;
    int hp = FollowC::self->curHp;
    FollowC::self->maxHp = FollowC::self->curHp = 100000;
    hp = FollowC::self->curHp;
    const float start = Tool::time;
    // Hits are expected at about 0, 0, 1 and 2 seconds; 2.5 ends the window before the one at 3.
    while (Tool::time - start < 2.5f) {
        // Steps of 0.02 are finer than the 0.05 tolerance on the pauses.
        RunFrames(1, 0.02f);
        if (FollowC::self->curHp != hp) {
            // Two hits can fall into one frame. With a damage of 10, a loss of 20 gives a count of
            // 2, and both are stored with the same time.
            const int count = (hp - FollowC::self->curHp) / mine->attackDamage;
            for (int i = 0; i < count; ++i) {
                hits.push_back(Tool::time - start);
            }
            hp = FollowC::self->curHp;
        }
    }
    // At the touch, at the next step (it was armed), then once every second.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[1] - hits[0], 0, 0.05f);
    EXPECT_NEAR(hits[2] - hits[1], 1, 0.05f);
    EXPECT_NEAR(hits[3] - hits[2], 1, 0.05f);
    EXPECT_FALSE(mine->isDead);
}

TEST_F(FlyersTest, AVirusHomesInClingsAndLetsGoWhenItsTimeIsUp) {
    const Ref<ObjectBase> flier = Launch("virus", {"flyers/paths/drift"}, {0, 0, 25});
    const Ref<VirusBuff> virus = flier->Owner().Get<VirusBuff>();
    ASSERT_TRUE(Within(4, [&] { return virus->isTracking; }));
    ASSERT_TRUE(Within(3, [&] { return virus->isBuffing; }));
    // Clinging makes the flier a child of the plane, so a constant local position means that it
    // moves along with it.
    EXPECT_TRUE(flier->Owner().IsInside(Plane()));
    const Vec3 held = flier->Owner().LocalPosition();
    RunSeconds(1);
    EXPECT_THAT(flier->Owner().LocalPosition(), IsNear(held));  // it rides along with the plane
    // One second of the hold has already passed, so this stops about 0.5 seconds before buffTm is
    // up. It must still be there now and gone within the next second.
    RunSeconds(virus->buffTm - 1.5f);
    EXPECT_TRUE(flier->Owner().IsShown());
    EXPECT_TRUE(Within(1, [&] { return !flier->Owner().IsShown(); }));

    const Ref<ObjectBase> second = Launch("virus", {"flyers/paths/drift"}, {0, 0, 25});
    ASSERT_TRUE(Within(8, [&] { return second->Owner().Get<VirusBuff>()->isBuffing; }));
    // A reduction far larger than the time left ends the hold on the next frame.
    second->Owner().Get<VirusBuff>()->ReduceTm(100000);
    RunFrames(1);
    EXPECT_FALSE(second->Owner().IsShown());
}

TEST_F(FlyersTest, AThrowerThrowsItsListInTimeBesideTheBossAndThenHides) {
    // A bare object plays the boss. Its x is 3 off the plane's, so a flier thrown at the plane's x
    // would be noticed.
    const Ref<Object> boss = Spawn(fmt::format(R"({{ "at": [{}, {}, {}] }})", Plane().Position().x + 3,
                                               Plane().Position().y + 30, Plane().Position().z + 40));
    const Ref<Object> thrower = Templates::Get("flyers/thrower").Copy(boss);
    ThrowEnemys& throws = *thrower->Get<ThrowEnemys>();
    // Each time is the wait after that throw and before the next. With 1 and 2 the throws come at
    // 0, 1 and 1 + 2 = 3 seconds from the first. They are set before Show, which starts the
    // thrower.
    throws.enemys[0].ThrowNextTime = 1;
    throws.enemys[1].ThrowNextTime = 2;
    throws.enemys[2].ThrowNextTime = 3;
    thrower->Show();
    std::vector<float> thrown;
    const float start = Tool::time;
    int count = 0;
    // Ends when the thrower hides itself, or after 6 seconds if it doesn't.
    while (thrower->IsActive() && Tool::time - start < 6) {
        RunFrames(1);
        // throwI advances with each throw, so a change dates the throw to this frame and the last
        // entry of the list is the flier just thrown.
        if (throws.throwI != count) {
            count = throws.throwI;
            thrown.push_back(Tool::time - start);
            const Ref<Biont> newest = Data::self->curSkyEnemyBionts.Last();
            EXPECT_NEAR(newest->Owner().Position().x, boss->Position().x, 0.01f);  // in the boss's plane
            EXPECT_TRUE(newest->Get<MovePathControl>()->curPathCon);
        }
    }
    ASSERT_THAT(thrown, testing::SizeIs(3));
    EXPECT_NEAR(thrown[1] - thrown[0], 1, 0.05f);
    EXPECT_NEAR(thrown[2] - thrown[0], 3, 0.05f);
    EXPECT_FALSE(thrower->IsActive());
    EXPECT_EQ(Data::self->curSkyEnemyBionts.Count(), 3);
}

TEST_F(FlyersTest, TheSpeedUpSweepsFliersOffTheirPathsUnlessTheyRefuse) {
    // It flies 30 above the plane, so no touch interferes.
    const Ref<ObjectBase> bee = Launch("bee_pig", {"flyers/paths/wave"}, {0, 30, 30});
    RunFrames(2);
    bee->SetDoubleSpeed(-1);
    EXPECT_TRUE(bee->isAccelerate);
    // The path is dropped, and from here the flier moves in a straight line.
    EXPECT_FALSE(bee->Owner().Get<MovePathControl>()->curPathCon);
    const Vec3 before = bee->Owner().Position();
    RunSeconds(1);
    // After one second it should be accelerateSpeed further toward -z, with 1 of tolerance for the
    // frame steps.
    EXPECT_THAT(bee->Owner().Position(), IsNear(before - kForward * bee->accelerateSpeed, 1));
}

TEST_F(FlyersTest, OnlyEnemiesCountAsKillsAndNothingFliesOnceTheLevelStops) {
    const int kills = ChapterMgr::self->CurResucedEnemyNum;
    const Ref<ObjectBase> mine = Launch("spike_mine", {"flyers/paths/drift"}, {0, 30, 30});
    const Ref<ObjectBase> bee = Launch("bee_pig", {"flyers/paths/drift"}, {0, 30, 40});
    // Hiding an obstacle leaves the kill count alone.
    mine->Owner().Hide();
    EXPECT_EQ(ChapterMgr::self->CurResucedEnemyNum, kills);
    // Stopping the level hides the bee within a frame, and that counts as a kill although nobody
    // shot it.
    Data::self->beGameRunning = false;
    RunFrames(1);
    EXPECT_FALSE(bee->Owner().IsShown());
    EXPECT_EQ(ChapterMgr::self->CurResucedEnemyNum, kills + 1);
}

TEST_F(FlyersTest, ADivingFlierHomesOnThePlaneUntilItHasPassedIt) {
    const Ref<ObjectBase> bee = Launch("bee_pig", {"flyers/paths/dive"}, {0, 14, 40});
    const Ref<MovePathControl> mover = bee->Owner().Get<MovePathControl>();
    // Homing begins when movePathCon is set; curPathCon is empty from then on, so the path no
    // longer steers the flier.
    ASSERT_TRUE(Within(4, [&] { return mover->movePathCon != nullptr; }));
    EXPECT_FALSE(mover->curPathCon);
    RunFrames(1);
    const Vec3 toPlane = Normalized(FollowC::self->Owner().Position() - bee->Owner().Position());
    // Both vectors have length one, so 0.95 allows an angle of about 18 degrees between its nose
    // and the plane.
    EXPECT_GT(Dot(bee->Owner().Forward(), toPlane), 0.95f);
    // The dive may end in a crash or beyond the view; either is accepted.
    EXPECT_TRUE(Within(4, [&] { return bee->isDead || !bee->Owner().IsShown(); }));
}

}  // namespace

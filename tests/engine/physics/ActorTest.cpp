/*
 * Moves upright bodies over seams, slopes and platforms and against a door, and compares their
 * places with ones worked out by hand. A probe's `pace` moves an object once a frame, while
 * velocity, impulses and gravity act in fixed steps, and both must work together on one object.
 * The expected numbers rest on frames of 1/45 second and a gravity of 40.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using ActorTest = PhysicsTest;

TEST_F(ActorTest, LandsFromAGreatHeightAndThenKeepsPerfectlyStill) {
    PutGround(1000, 4000);
    const Ref<Object> actor = PutActor({0, 300, 3000});
    // A fall of 300 takes about 3.9 of these 4.4 seconds and ends at some 155 a second, over 3
    // units a frame. Looking after each frame catches even a brief dip into the ground.
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        ASSERT_GT(actor->Position().y, -0.001f);
    }
    EXPECT_THAT(actor->Position(), IsNear({0, 0, 3000}));

    const unsigned version = actor->PlacementVersion();
    RunSeconds(2);
    EXPECT_EQ(actor->PlacementVersion(), version);
}

TEST_F(ActorTest, CrossesSeamsWithoutABump) {
    // Seams lie every 3 units from 0 to 87. Both walkers start with a seam just ahead, so that
    // even the slowest, which covers 0.6 in 2 seconds, crosses one.
    for (int piece = -1; piece < 30; ++piece) {
        PutGround(piece * 3, piece * 3 + 3);
    }
    for (const float speed : {0.3f, 7.0f, 40.0f}) {
        const Ref<Object> coin = Put("Coin", "Pickup", {0, 1, 1.9f}, R"("BoxCollider": 2)", kUpright);
        for (const Ref<Object>& walker : {PutActor({0, 0, 2.9f}), coin}) {
            const Vec3 start = walker->Position();
            ProbeOf(walker).pace = kForward * speed;
            for (int frame = 1; frame <= 90; ++frame) {
                RunFrames(1);
                ASSERT_THAT(walker->Position(), IsNear(start + kForward * (speed * frame * kFrame), 0.002f)) << speed;
            }
            walker->Hide();
        }
    }
}

TEST_F(ActorTest, ADoorStopsTheTankInEveryFrameButNotAnEnemyOrAJump) {
    PutGround();
    // The near face is at z 20, so a capsule of radius 2 must stop at 18. A frame of 1/45 second
    // at speed 40 covers 0.89, more than the door's thickness of 0.5.
    Put("Door", "Door", {0, 8, 20.25f}, R"("BoxCollider": [40, 16, 0.5])");
    for (const float frameSeconds : {kFrame, 1.0f / 144, Time::kLongestFrame}) {
        const Ref<Object> tank = PutActor(kZero);
        const Ref<Object> enemy = PutActor({0, 0, -5}, "Enemy");
        ProbeOf(tank).pace = ProbeOf(enemy).pace = kForward * 40.0f;
        for (float time = frameSeconds; time < 2; time += frameSeconds) {
            RunFrames(1, frameSeconds);
            ASSERT_THAT(tank->Position(), IsNear({0, 0, std::min(40 * time, 18.0f)})) << frameSeconds;
        }
        EXPECT_GT(enemy->Position().z, 60);

        ProbeOf(tank).pace = kZero;
        // A jump by SetPosition is not a walk: it must hold beyond the door.
        tank->SetPosition({0, 0, 30});
        RunFrames(2);
        EXPECT_THAT(tank->Position(), IsNear({0, 0, 30}));
    }
}

TEST_F(ActorTest, MovesEvenlyAlthoughFramesAndStepsDiffer) {
    const Ref<Object> actor = PutActor(kZero);
    BodyOf(actor).useGravity = false;
    BodyOf(actor).velocity = {0, 45, 0};
    ProbeOf(actor).pace = {0, 0, 9};
    RunFrames(3);
    // Steps last 0.02 seconds, so some frames hold one step and others two. The body must still
    // rise 45 / 45 = 1 each frame, while its pace adds 9 / 45 = 0.2.
    for (int frame = 0; frame < 45; ++frame) {
        const Vec3 before = actor->Position();
        RunFrames(1);
        ASSERT_THAT(actor->Position() - before, IsNear({0, 1, 0.2f}));
    }

    Time::SetScale(0);
    const Vec3 paused = actor->Position();
    RunFrames(5);
    EXPECT_EQ(actor->Position(), paused);
}

TEST_F(ActorTest, StandsOnASlopeAndKeepsToItGoingUpAndDown) {
    Put("Ramp", "Scene", kZero, R"("BoxCollider": [40, 4, 400])")->SetEulerAngles({-20, 0, 0});
    const Ref<Object> actor = PutActor({0, 4, 0});
    RunSeconds(2);
    // The height is measured, because the round foot touches the slope off its centre and the
    // position hangs a little above the surface.
    const Vec3 rest = actor->Position();
    EXPECT_NEAR(rest.z, 0, 0.001f);

    for (const float speed : {20, -20}) {
        ProbeOf(actor).pace = kForward * speed;
        for (int frame = 0; frame < 45; ++frame) {
            RunFrames(1);
            ASSERT_NEAR(actor->Position().y, rest.y + actor->Position().z * std::tan(Radians(20)), 0.01f);
        }
    }
    EXPECT_THAT(actor->Position(), IsNear(rest, 0.01f));
}

TEST_F(ActorTest, RidesAPlatformAsItsChildOrJustStandingOnIt) {
    const Ref<Object> platform = PutGround();
    const Ref<Object> child = PutActor(kZero);
    const Ref<Object> loose = PutActor({0, 0, 20}, "Enemy");
    child->SetParent(platform);
    // Without gravity, only the parent can carry the child. The other actor keeps its gravity and
    // is carried by contact.
    BodyOf(child).useGravity = false;
    ProbeOf(platform).pace = {0, 20, 0};
    RunFrames(90);

    EXPECT_THAT(child->Position(), IsNear({0, 40, 0}, 0.01f));
    EXPECT_THAT(loose->Position(), IsNear({0, 40, 20}, 0.01f));
}

TEST_F(ActorTest, AKnockBackSlidesToAHaltAndAReusedBodyStartsAtRest) {
    PutGround();
    const Ref<Object> actor = PutActor(kZero);
    BodyOf(actor).AddImpulse({0, 0, 24});
    RunSeconds(2);
    EXPECT_THAT(actor->Position(), IsNear({0, 0, 12}, 0.5f));
    EXPECT_EQ(BodyOf(actor).velocity, kZero);

    BodyOf(actor).AddImpulse({0, 50, 50});
    RunFrames(3);
    // No step runs between this force and Hide, so both the speed and the waiting force must be
    // gone after Show.
    BodyOf(actor).AddForce({0, 0, 1000});
    actor->Hide();
    actor->Show();
    actor->SetPosition({0, 0, 13});
    RunFrames(5);
    EXPECT_THAT(actor->Position(), IsNear({0, 0, 13}));
}

}  // namespace

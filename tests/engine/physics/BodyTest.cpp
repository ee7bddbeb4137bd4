/*
 * Checks bodies that are free to turn: how forces change their speed, how they come to rest and
 * wake, and how joints hold, swing and break. Most tests build a small scene, let it run for some
 * seconds and compare places with simple mechanics, with tolerances for what the solver may add. A
 * default body has mass 1, gravity is 40, and a fixed step lasts 0.02 seconds, so a force added
 * once changes speed by force * 0.02 / mass.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace {

constexpr const char* kFree = R"("Rigidbody": {})";

class BodyTest : public PhysicsTest {
protected:
    /// A kinematic hook at the origin, light links from it along `way`, and a ball of mass 1 at the end.
    List<Ref<Object>> PutChain(Vec3 way) {
        // In the returned list the hook is 0, the links are 1 to 6 and the ball is 7. Link i
        // starts 2 * (i - 1) along `way`, so link 4 starts at 6.
        List<Ref<Object>> chain{Put("Hook", "Default", kZero, kKinematic)};
        for (int index = 0; index < 6; ++index) {
            const Ref<Object> link =
                Put("Link", "Default", way * (2.0f * index),
                    R"("CapsuleCollider": {"radius": 0.5, "height": 2.5, "direction": "Z", "center": [0, 0, 1]})",
                    R"("Rigidbody": {"mass": 0.1, "drag": 0.25, "centerOfMassShift": [0, 0, 0.1]})");
            // The capsule and its shifted centre of mass lie along the link's own Z, which must
            // therefore point along `way`.
            link->SetRotation(LookRotation(way));
            // Joined before it is added to the list, while Last() is still the piece before it.
            link->Add<BallJoint>()->connectedBody = BodyOf(chain.Last());
            chain.Add(link);
        }
        const Ref<Object> ball = Put("Ball", "Cut", way * 12.0f, R"("SphereCollider": 2)", kFree);
        ball->Add<FixedJoint>()->connectedBody = BodyOf(chain.Last());
        chain.Add(ball);
        return chain;
    }
};

TEST_F(BodyTest, SlidingAndTumblingBodiesObeyTheSameLaws) {
    // Each case runs on a body of mass 2, once locked against turning and once free. The impulse
    // gives 10 / 2 = 5. The force acts for one step only: 1500 * 0.02 / 2 = 15. The drag of 1
    // leaves 10 / e = 3.68 after a second.
    const struct {
        const char* name;
        std::function<void(Rigidbody&)> act;
        Vec3 velocityAfterASecond;
    } cases[] = {
        {"gravity", [](Rigidbody& body) { body.useGravity = true; }, {0, -40, 0}},
        {"impulse",
         [](Rigidbody& body) {
             body.AddImpulse({0, 0, 10});
         },
         {0, 0, 5}},
        {"force",
         [](Rigidbody& body) {
             body.AddForce({0, 1500, 0});
         },
         {0, 15, 0}},
        {"drag",
         [](Rigidbody& body) {
             body.velocity = {10, 0, 0};
             body.drag = 1;
         },
         {3.68f, 0, 0}},
        {"locks",
         [](Rigidbody& body) {
             body.useGravity = true;
             body.lockPosition = {.x = true, .y = true};
             body.AddImpulse({4, 4, 4});
         },
         {0, 0, 2}},
        {"kinematic",
         [](Rigidbody& body) {
             body.useGravity = body.isKinematic = true;
             body.velocity = kOne;
         },
         kZero},
        {"endless blast",
         [](Rigidbody& body) {
             // A radius of 0 means no fading, so the blast gives the full 1000 * 0.02 / 2 = 10.
             // The last argument lowers its source by 300, and the push from (0, -300, -400)
             // splits into 6 up and 8 forward.
             body.AddExplosionForce(1000, {0, 0, -400}, 0, 300);
         },
         {0, 6, 8}},
        {"fading blast",
         [](Rigidbody& body) {
             // The centre is 3 away within a radius of 4, which leaves a quarter of the full 10.
             body.AddExplosionForce(1000, {0, 0, 3}, 4);
         },
         {0, 0, -2.5f}},
        {"far blast",
         [](Rigidbody& body) {
             body.AddExplosionForce(1000, {0, 0, 5}, 4);
         },
         kZero},
    };
    for (const auto& [name, act, velocity] : cases) {
        for (const char* kind : {kUpright, kFree}) {
            const Ref<Object> object = Put("Body", "Default", kZero, R"("BoxCollider": 2)", kind);
            Rigidbody& body = BodyOf(object);
            body.mass = 2;
            body.useGravity = false;
            // Runs after the common settings, so that a case can turn gravity on again.
            act(body);
            RunSteps(50);
            EXPECT_THAT(body.velocity, IsNear(velocity, 0.01f)) << name << kind;
            // The body starts at the origin and moves in a straight line, so its place must lie in
            // the direction of its velocity.
            EXPECT_THAT(Normalized(object->Position()), IsNear(Normalized(velocity))) << name << kind;
            object->Hide();
        }
    }
}

TEST_F(BodyTest, APropTipsOverComesToRestAndFallsWhenTheGroundGoes) {
    const Ref<Object> ground = PutGround();
    const Ref<Object> post = Put("Post", "Enemy", kZero, R"("BoxCollider": {"size": [2, 10, 2], "center": [0, 5, 0]})",
                                 R"("Rigidbody": {"useGravity": false})");
    RunSeconds(3);
    // The post has stood for three seconds without gravity. The change and the push must set it
    // moving again.
    BodyOf(post).useGravity = true;
    BodyOf(post).AddForce({0, 0, 600});
    RunSeconds(6);
    EXPECT_THAT(post->Up(), IsNear(kForward, 0.05f));
    // The position is at the foot's centre. Once the post lies on its side, that is half its width
    // of 2 above the ground.
    EXPECT_NEAR(post->Position().y, 1, 0.05f);

    const Vec3 rest = post->Position();
    RunSeconds(1);
    EXPECT_EQ(post->Position(), rest);
    // Nothing touches the post itself here. Losing its support must be enough to wake it, and a
    // second of free fall is about 20.
    ground->Hide();
    RunSeconds(1);
    EXPECT_LT(post->Position().y, -10);
}

TEST_F(BodyTest, AnActorShovesASleepingPropThatGameCodeCanAlsoMove) {
    PutGround();
    const Ref<Object> crate = Put("Crate", "Default", {0, 3, 5.5f}, R"("BoxCollider": 6)", kFree);
    const Ref<Object> tank = PutActor(kZero);
    RunSeconds(3);
    ProbeOf(tank).pace = {0, 0, 10};
    RunFrames(90);
    // The crate must not slow the tank, which covers 10 * 2 = 20. Its front is then at 22 and the
    // crate's centre about 3 further.
    EXPECT_THAT(tank->Position(), IsNear({0, 0, 20}, 0.01f));
    EXPECT_GT(crate->Position().z, 24);

    tank->Hide();
    RunSeconds(4);
    crate->SetPosition({0, 30, -100});
    RunSeconds(3);
    EXPECT_THAT(crate->Position(), IsNear({0, 3, -100}, 0.5f));
}

TEST_F(BodyTest, AChainSwingsWithItsLoadAndPartsAtAHiddenLink) {
    const List<Ref<Object>> chain = PutChain(kForward);
    float leastZ = 0;
    for (int frame = 0; frame < 450; ++frame) {
        RunFrames(1);
        // The chain is 12 long, so the joints may stretch by 0.8 at most during the whole swing.
        ASSERT_LT(Length(chain.Last()->Position()), 12.8f) << frame;
        leastZ = std::min(leastZ, chain.Last()->Position().z);
    }
    EXPECT_LT(leastZ, -8);

    // The link before the gap must stay on the hook, while the links after it fall together with
    // the ball, still 6 apart.
    chain[3]->Hide();
    RunSeconds(2);
    EXPECT_LT(Length(chain[2]->Position()), 2.1f);
    EXPECT_LT(chain.Last()->Position().y, -40);
    EXPECT_LT(Distance(chain[4]->Position(), chain.Last()->Position()), 6.1f);
}

TEST_F(BodyTest, AChainFollowsItsHookAndSurvivesALinkBeingHeld) {
    const List<Ref<Object>> chain = PutChain(-kUp);
    RunSeconds(4);
    BodyOf(chain[2]).isKinematic = true;
    // The link stays a trigger to the end, but is held for one second only. The hook then rises by
    // 10, and the ball must follow from -12 to -2.
    chain[2]->Get<Collider>()->isTrigger = true;
    RunSeconds(1);
    BodyOf(chain[2]).isKinematic = false;
    ProbeOf(chain[0]).pace = {0, 5, 0};
    RunSeconds(2);
    EXPECT_THAT(chain.Last()->Position(), IsNear({0, -2, 0}, 0.5f));
}

TEST_F(BodyTest, AJointBreaksOnceUnderMoreThanItsForceOrTorque) {
    // A mass of 1 weighs 40, and the fixed joint holds it at the end of an arm of 2.
    const struct {
        float force;
        float torque;
        bool breaks;
    } cases[] = {{45, 90, false}, {35, kInfinity, true}, {kInfinity, 70, true}};
    for (const auto& [force, torque, breaks] : cases) {
        const Ref<Object> wall = Put("Wall", "Default", kZero, kKinematic);
        const Ref<Object> sign = Put("Sign", "Default", {0, 0, 2}, R"("BoxCollider": 2)", kFree);
        const Ref<Joint> joint = sign->Add<FixedJoint>();
        joint->connectedBody = BodyOf(wall);
        // Puts the anchor at the wall's origin, 2 from the sign's centre. The load is then a force
        // of 40 and a torque of 40 * 2 = 80, which the limits lie just above or below.
        joint->anchor = {0, 0, -2};
        joint->breakForce = force;
        joint->breakTorque = torque;
        RunSeconds(1);

        EXPECT_EQ(sign->Position().y < -10, breaks) << force;
        // The reference itself turns empty once the joint has broken.
        EXPECT_EQ(!joint, breaks);
        // `breaks` serves as the count: no notice, or exactly one. It tells the force of 40 even
        // where the torque was too much.
        EXPECT_EQ(ProbeOf(sign).Take(), std::vector<std::string>(breaks, "break 40"));
        sign->Hide();
    }
}

TEST_F(BodyTest, AHeapFallsTheSameWayInEveryRun) {
    const auto drop = [&] {
        // Both runs must start from the same engine state, since the places are compared exactly,
        // without a tolerance.
        RestartEngine();
        PutGround();
        List<Ref<Object>> crates;
        for (int index = 0; index < 12; ++index) {
            // The offsets in x and z make the crates land off centre, so that they topple over
            // each other.
            crates.Add(
                Put("Crate", "Default", {index % 3 * 0.7f, 2 + index * 2.5f, index % 2}, R"("BoxCollider": 2)", kFree));
        }
        RunSeconds(4);
        std::vector<Vec3> places;
        for (const Ref<Object>& crate : crates) {
            places.push_back(crate->Position());
        }
        return places;
    };
    EXPECT_EQ(drop(), drop());
}

}  // namespace

/*
 * Checks rays, overlaps and bounds against shapes whose distances can be worked out by hand. The
 * queries are made straight after objects are placed or changed, with no frame run in between, so
 * they must see the current state by themselves. The last test checks that bad values in an
 * object's description are refused with a telling message.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using QueryTest = PhysicsTest;

// Turns a miss into a name too, so that a failed expectation prints it and never reads an empty
// hit.
std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->Owner().Name() : "nothing";
}

TEST_F(QueryTest, RayFindsTheNearestColliderWithinItsMaskAndLength) {
    Put("Far", "Enemy", {0, 0, 30}, R"("SphereCollider": 2)");
    Put("Near", "Default", {0, 0, 10}, R"("BoxCollider": {"size": 2, "isTrigger": true})");
    Put("Around", "Enemy", kZero, R"("CapsuleCollider": 3)");
    Put("Behind", "Enemy", {0, 0, -10}, R"("SphereCollider": 2)");
    const LayerMask enemies = LayerMask::Of("Enemy");

    // The direction has length 5, yet the distance must come out as 10 - 1 = 9 in world units. The
    // trigger counts as a hit, while the shape around the start does not.
    const std::optional<RaycastHit> hit = Physics::Raycast(kZero, kForward * 5.0f);
    ASSERT_EQ(NameOf(hit), "Near");
    EXPECT_FLOAT_EQ(hit->distance, 9);
    EXPECT_THAT(hit->point, IsNear({0, 0, 9}));
    EXPECT_THAT(hit->normal, IsNear(-kForward));
    // The far ball begins at 30 - 2 = 28, just inside this length and just outside the next. The
    // mask skips the nearer box.
    EXPECT_EQ(NameOf(Physics::Raycast(kZero, kForward, 28.1f, enemies)), "Far");
    EXPECT_EQ(NameOf(Physics::Raycast(kZero, kForward, 27.9f, enemies)), "nothing");
    EXPECT_EQ(NameOf(Physics::Raycast(kZero, kZero)), "nothing");
}

TEST_F(QueryTest, QueriesSeeEveryChangeWithoutAStep) {
    const Ref<Object> parent = Object::Create("Parent");
    const Ref<Object> target = Put("Target", "Enemy", {0, 0, 10}, R"("SphereCollider": 1)");
    const Ref<SphereCollider> ball = target->Get<SphereCollider>();
    target->SetParent(parent);
    // A miss gives 0, the distance of an empty hit.
    const auto reach = [] { return Physics::Raycast(kZero, kForward).value_or(RaycastHit()).distance; };

    EXPECT_FLOAT_EQ(reach(), 9);
    parent->MoveBy({0, 0, 10});
    EXPECT_FLOAT_EQ(reach(), 19);
    ball->radius = 2;
    EXPECT_FLOAT_EQ(reach(), 18);
    ball->center.z = 1;
    EXPECT_FLOAT_EQ(reach(), 19);
    ball->SetEnabled(false);
    EXPECT_FLOAT_EQ(reach(), 0);
}

TEST_F(QueryTest, ShapesTakeTheScaleAndRotation) {
    // The scale is (-2, 3, 1), and its sign does not matter. A ball grows by the largest factor. A
    // capsule's half length takes the factor of its own axis and its radius the larger of the
    // other two: along X that is 5 * 2 = 10 and 3. The last one is shorter than its own width and
    // becomes a ball.
    const std::pair<const char*, Vec3> cases[] = {
        {R"("BoxCollider": [2, 4, 6])", {2, 6, 3}},
        {R"("SphereCollider": 1)", {3, 3, 3}},
        {R"("CapsuleCollider": {"radius": 1, "height": 10, "direction": "X"})", {10, 3, 3}},
        {R"("CapsuleCollider": {"radius": 1, "height": 10})", {2, 15, 2}},
        {R"("CapsuleCollider": {"radius": 1, "height": 10, "direction": "Z"})", {3, 3, 5}},
        {R"("CapsuleCollider": {"radius": 1, "height": 0.5})", {2, 2, 2}},
    };
    for (const auto& [shape, reach] : cases) {
        const Ref<Object> object = Put("Shape", "Default", kZero, shape);
        object->SetLocalScale({-2, 3, 1});
        EXPECT_THAT(object->Get<Collider>()->WorldBounds().max, IsNear(reach)) << shape;
        object->SetEulerAngles({0, 90, 0});
        // A quarter turn about Y swaps the reach in x and z.
        EXPECT_THAT(object->Get<Collider>()->WorldBounds().max, IsNear({reach.z, reach.y, reach.x})) << shape;
    }
}

TEST_F(QueryTest, OverlapListsWhatTheBallReallyTouches) {
    const Ref<Object> ahead = Put("Ahead", "Enemy", {0, 0, 5.9f}, R"("BoxCollider": {"size": 2, "isTrigger": true})");
    const Ref<Object> around = Put("Around", "Enemy", kZero, R"("SphereCollider": 50)");
    // Its nearest edge is at (4, 4), 5.66 away, though its bounds overlap those of the ball.
    Put("Corner", "Enemy", {0, 5, 5}, R"("BoxCollider": 2)");
    Put("Friend", "Player", kZero, R"("BoxCollider": 2)");
    Put("Hidden", "Enemy", kZero, R"("BoxCollider": 2)")->Hide();

    EXPECT_THAT(Physics::OverlapSphere(kZero, 5, LayerMask::Of("Enemy")),
                testing::ElementsAre(ahead->Get<Collider>(), around->Get<Collider>()));
}

TEST_F(QueryTest, FaultyContentIsRejected) {
    EXPECT_THAT(SpawnError(R"({"Rigidbody": {"mass": 0}})"), testing::HasSubstr("mass"));
    // The value is read as axis letters, as in "xyz".
    EXPECT_THAT(SpawnError(R"({"Rigidbody": {"lockRotation": "all"}})"), testing::HasSubstr("letters"));
}

}  // namespace

/*
 * Hangs ropes in a started level and checks how they are built, cut by a swipe, wound, broken by a
 * knock and rebuilt. The crossing of two lines is tested on its own from a table; the other tests
 * share a fixture that spawns a rope from scene text, injects touches or keys and then runs
 * frames, so the rope reacts through its own updates. Results are read back from the rope's list
 * of joints, where a cut shows as a hidden joint that keeps its place. Swipes are aimed in screen
 * pixels, so a joint is projected through the main camera before the swipe that targets it.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"
#include "world/rope/Rope2.h"

namespace {

using Line = std::array<Vec3, 4>;  // first start and end, second start and end

// An empty `crossing` means the two lines must yield no point. `name` becomes the suffix of the
// test's name, so it has to be unique within the table and hold only letters, digits or
// underscores.
struct CrossingCase {
    const char* name;
    Line lines;
    std::optional<Vec3> crossing;
};

class RopeCrossingTest : public testing::TestWithParam<CrossingCase> {};

TEST_P(RopeCrossingTest, LinesCrossBeyondTheirEndsUnlessTheyCannot) {
    const Line& l = GetParam().lines;
    const std::optional<Vec3> crossing = Rope2::GetIntersection(l[0], l[1], l[2], l[3]);
    // This has to be an ASSERT: if only the function returned a point, going on would dereference
    // an empty expectation.
    ASSERT_EQ(crossing.has_value(), GetParam().crossing.has_value());
    if (crossing) {
        EXPECT_TRUE(Near(*crossing, *GetParam().crossing)) << crossing->x << ", " << crossing->y;
    }
}

// The points are treated as whole lines, not segments. In FarBeyondTheSwipe the first line is y =
// 50 and the second y = x, so they meet at (50, 50), outside both pairs of points. RopeUpright has
// no slope to divide by on one side: at x = 4 the other line is at 3 + 4 * 0.2 = 3.8, and
// SwipeUpright swaps the pairs to check the same from the other side. A pair of equal points has
// no direction and so gives no crossing.
INSTANTIATE_TEST_SUITE_P(
    Rope, RopeCrossingTest,
    testing::Values(CrossingCase{"Across", {{{0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}}}, Vec3(5, 5, 0)},
                    CrossingCase{
                        "FarBeyondTheSwipe", {{{100, 50, 0}, {110, 50, 0}, {0, 0, 0}, {1, 1, 0}}}, Vec3(50, 50, 0)},
                    CrossingCase{"RopeUpright", {{{0, 3, 0}, {10, 5, 0}, {4, -20, 0}, {4, 20, 0}}}, Vec3(4, 3.8f, 0)},
                    CrossingCase{"SwipeUpright", {{{4, -20, 0}, {4, 20, 0}, {0, 3, 0}, {10, 5, 0}}}, Vec3(4, 3.8f, 0)},
                    CrossingCase{"BothUpright", {{{1, 0, 0}, {1, 5, 0}, {2, 0, 0}, {2, 5, 0}}}, std::nullopt},
                    CrossingCase{"Parallel", {{{0, 0, 0}, {5, 5, 0}, {0, 1, 0}, {5, 6, 0}}}, std::nullopt},
                    CrossingCase{"ATap", {{{3, 3, 0}, {3, 3, 0}, {0, 0, 0}, {0, 9, 0}}}, std::nullopt},
                    CrossingCase{"RopeEndsMeet", {{{0, 0, 0}, {9, 0, 0}, {4, 4, 0}, {4, 4, 0}}}, std::nullopt}),
    [](const testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.name); });

class RopeTest : public LevelTest {
protected:
    // The level has to be started before a test body runs, since `Hang` reads the player's
    // position.
    RopeTest() { StartLevel(); }

    /// A rope of five segments from (0, 30, z) down to (0, 5, z), ahead of the tank and in view.
    /// `settings` go on with the rope's own fields.
    Ref<Rope2> Hang(std::string_view settings = "") {
        // `settings` is pasted right behind the last field of Rope2, so it must be empty or begin
        // with a comma. PointB hangs free unless a setting says otherwise.
        const float z = Player::self->Owner().Position().z + 20;
        return Spawn(fmt::format(R"({{ "name": "Hanger", "at": [0, 0, {}],
            "Rope2": {{ "PointA": "A", "PointB": "B", "isPointBRestrained": false {} }},
            "children": [{{ "name": "A", "at": [0, 30, 0] }}, {{ "name": "B", "at": [0, 5, 0] }}] }})",
                                 z, settings))
            ->Get<Rope2>();
    }

    /// A real drag from one pixel to another, with the fixed steps between.
    void Swipe(Vec2 from, Vec2 to) {
        Input::InjectPress(from);
        RunFrames(1);
        // The moves land at 1/6, 2/6 and so on up to the full way, with a frame for each. The
        // divisor must stay a float, or every move but the last would stay at `from`. When both
        // ends are equal the moves go nowhere and the gesture is a tap.
        for (int i = 1; i <= 6; ++i) {
            Input::InjectMove(from + (to - from) * (i / 6.0f));
            RunFrames(1);
        }
        Input::InjectRelease();
        RunFrames(2);
    }

    // Gives the indexes of the hidden joints in rising order, so a rope cut once at joint 3 yields
    // {3} and an uncut one an empty list.
    static List<int> Hidden(const Rope2& rope) {
        List<int> hidden;
        for (int i = 0; i < rope.joints.Count(); ++i) {
            if (!rope.joints[i]->IsShown()) {
                hidden.Add(i);
            }
        }
        return hidden;
    }
};

TEST_F(RopeTest, ARopeOfFiveSegmentsHasSixJointsAndFiveLinks) {
    const Ref<Rope2> rope =
        Hang(R"(, "colliderType": "Cube", "boxColliderSize": [1, 2, 3], "altColliderSize": [3, 2, 1],
        "ropeMeshType": "Prefab", "chainLinkSettings": { "linkPrefab": "@models/world/rope_link", "rotation": [0, 0, 30] })");
    ASSERT_EQ(rope->joints.Count(), 6);
    EXPECT_EQ(rope->GetJointCount(), 5);
    EXPECT_EQ(rope->joints[5]->Name(), "Joint_5");
    EXPECT_TRUE(Near(rope->joints[5]->Position(), rope->PointB->Position()));
    // The ends are 25 apart, and five segments make that 5 for each.
    EXPECT_NEAR(rope->jointSeperation, 5, 1e-4);
    EXPECT_EQ(rope->ropeObject->Name(), "Hangers_Rope");
    // Joint 5 only closes the rope: it carries no link, so it has neither a box nor a child. On
    // the others the odd joints take `boxColliderSize` and the even ones `altColliderSize`.
    for (int i = 0; i < 6; ++i) {
        const Ref<BoxCollider> box = rope->joints[i]->Get<BoxCollider>();
        ASSERT_EQ(static_cast<bool>(box), i < 5);
        EXPECT_EQ(rope->joints[i]->ChildCount(), i < 5 ? 1 : 0);
        if (box) {
            EXPECT_EQ(box->size, i % 2 == 1 ? Vec3(1, 2, 3) : Vec3(3, 2, 1)) << i;
        }
    }
    // Only the even links are turned further.
    const auto twist = [&](int i) { return rope->joints[i]->Child(0)->LocalEulerAngles(); };
    EXPECT_FALSE(Near(twist(0), twist(1)));
    EXPECT_TRUE(Near(twist(1), twist(3)));
    EXPECT_TRUE(Near(twist(0), twist(2)));
    EXPECT_TRUE(rope->PointA->Get<Rigidbody>()->isKinematic);
    EXPECT_FALSE(rope->PointB->Get<Rigidbody>()->isKinematic);
    // PointB hangs by its own ball joint from the last joint of the rope, which is what lets a
    // free end follow it.
    EXPECT_EQ(rope->PointB->Get<BallJoint>()->connectedBody, rope->joints[5]->Get<Rigidbody>());
}

TEST_F(RopeTest, WeakLinksGetBreakersButTheLastJointNever) {
    const Ref<Rope2> rope =
        Hang(R"(, "chainLinkSettings": { "weakLinkIndex": [2, 2, 5], "weakLinkBreakingForce": 40 })");
    // Index 2 is listed twice and leaves two breakers on the one joint. Index 5, the last in the
    // list, still gets its breaker; the joint that goes without is the one on PointB.
    EXPECT_EQ(rope->joints[2]->GetAll<JointBreaker>().Count(), 2);
    EXPECT_EQ(rope->joints[2]->Get<BallJoint>()->breakForce, 40);
    EXPECT_EQ(rope->joints[5]->GetAll<JointBreaker>().Count(), 1);
    EXPECT_FALSE(rope->PointB->Has<JointBreaker>());
    // A joint that is not listed keeps an infinite break force, so no load can part it.
    EXPECT_EQ(rope->joints[1]->Get<BallJoint>()->breakForce, kInfinity);

    const Ref<Rope2> allWeak = Hang(R"(, "chainLinkSettings": { "makeAllWeak": true, "weakLinkBreakingForce": 40 })");
    for (const Ref<Object>& joint : allWeak->joints) {
        EXPECT_TRUE(joint->Has<JointBreaker>());
    }
    EXPECT_FALSE(allWeak->PointB->Has<JointBreaker>());
}

TEST_F(RopeTest, APrefabRopeWithoutALinkIsDrawnAsALine) {
    const Ref<Rope2> rope = Hang(R"(, "ropeMeshType": "Prefab")");
    // With no `linkPrefab` to place, the rope changes its own mesh type and logs why, instead of
    // staying without a picture.
    EXPECT_EQ(rope->ropeMeshType, Rope2::RopeMeshType::LineRender);
    EXPECT_TRUE(LogContains("You need to assign a prefab"));
    ASSERT_TRUE(rope->line);
    EXPECT_EQ(rope->line->points.Count(), 6);
    RunFrames(2);
    // The line has one point for each joint, but its points trail the physics, hence a tolerance
    // rather than an exact match.
    EXPECT_LT(Distance(rope->line->points[3], rope->joints[3]->Position()), 0.5f);  // a step behind
}

TEST_F(RopeTest, ASwipeAcrossCutsTheJointNearestItsHeightAndASecondChangesNothing) {
    const Ref<Rope2> rope = Hang();
    RunFrames(5);
    const Camera& camera = *Camera::Main();
    // At rest joint 3 hangs near y = 30 - 3 * 5 = 15. The swipe runs only 4 pixels off its height,
    // so the crossing lies closer to it than to joints 2 or 4.
    const Vec3 third = camera.WorldToScreenPoint(rope->joints[3]->Position());
    // Drawn well beside the rope, its line still meets the rope's.
    Swipe({third.x + 150, third.y + 4}, {third.x + 300, third.y + 4});
    EXPECT_EQ(Hidden(*rope), List<int>{3});
    // The cut hides the joint but does not remove it, so the indexes of the other joints stay
    // valid.
    EXPECT_EQ(rope->joints.Count(), 6);

    // Taken after the swipe, so that only the fall from here on counts. The piece above the cut
    // must not follow: joint 1 stays near 30 - 5 = 25.
    const float fallen = rope->PointB->Position().y;
    RunSeconds(0.5f);
    EXPECT_LT(rope->PointB->Position().y, fallen - 2);
    EXPECT_NEAR(rope->joints[1]->Position().y, 25, 1.5f);  // still hangs from the top

    Swipe({third.x - 100, third.y}, {third.x + 100, third.y});
    EXPECT_EQ(Hidden(*rope), List<int>{3});
    // A tap cuts nothing.
    Swipe({third.x, third.y + 40}, {third.x, third.y + 40});
    EXPECT_EQ(Hidden(*rope), List<int>{3});
}

TEST_F(RopeTest, AWoundRopeStartsWithAllButItsLastJointAtTheTop) {
    const Ref<Rope2> rope = Hang(R"(, "ropeControlEnabled": true, "ropeMeshType": "NoSkin")");
    // `movingLink` is the index of the joint being wound. At 5, joints 0 to 4 are stacked on
    // PointA and kinematic, so gravity cannot pull them down, and only joint 5 swings.
    EXPECT_EQ(rope->movingLink, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Near(rope->joints[i]->Position(), rope->PointA->Position())) << i;
        EXPECT_TRUE(rope->joints[i]->Get<Rigidbody>()->isKinematic);
    }
    EXPECT_FALSE(rope->joints[5]->Get<Rigidbody>()->isKinematic);
}

TEST_F(RopeTest, TheKeysPayTheRopeOutAndWindItInAgainButMoveNothingWithoutARope) {
    const Ref<Rope2> rope = Hang(R"(, "ropeControlEnabled": true, "ropeMeshType": "NoSkin")");
    Input::InjectKey(Key::Digit2, true);
    RunSeconds(3);
    Input::InjectKey(Key::Digit2, false);
    const int paidOut = rope->movingLink;
    // Paying out counts `movingLink` down from 5 and winding in counts it up. A value below 4
    // shows that more than one joint was let out, and it keeps `paidOut + 1` inside the list.
    EXPECT_LT(paidOut, 4);
    EXPECT_FALSE(rope->joints[paidOut + 1]->Get<Rigidbody>()->isKinematic);
    Input::InjectKey(Key::Digit1, true);
    RunSeconds(3);
    Input::InjectKey(Key::Digit1, false);
    EXPECT_GT(rope->movingLink, paidOut);

    // Without end points no joints are built, so the keys must neither reach into the empty list
    // nor move the index from 0.
    const Ref<Rope2> unhung = Spawn(R"({ "Rope2": { "ropeControlEnabled": true } })")->Get<Rope2>();
    EXPECT_TRUE(unhung->joints.empty());
    for (const Key key : {Key::Digit1, Key::Digit2}) {
        Input::InjectKey(key, true);
        RunFrames(3);
        Input::InjectKey(key, false);
    }
    EXPECT_EQ(unhung->movingLink, 0);
}

TEST_F(RopeTest, TheChainedWeightBarsTheRoadUntilACutDropsIt) {
    const float z = Player::self->Owner().Position().z + 20;
    const Ref<Object> crane = Spawn(fmt::format(R"({{ "base": "world/rope", "at": [0, 0, {}] }})", z));
    const Ref<Rope2> rope = crane->Get<Rope2>();
    RunSeconds(1);
    const Ref<Object> bar = crane->Find("Bar");
    EXPECT_TRUE(bar->IsShown());
    const Vec3 middle = Camera::Main()->WorldToScreenPoint(rope->joints[3]->Position());
    Swipe({middle.x - 100, middle.y}, {middle.x + 100, middle.y});
    // The weight keeps swinging a little, so only the number of cut joints is checked, not which
    // one.
    EXPECT_EQ(Hidden(*rope).Count(), 1);
    RunSeconds(2);
    EXPECT_LT(rope->PointB->Position().y, 3);
    EXPECT_FALSE(bar->IsShown());
}

// Rebuilt after a cut and a winding, the rope is whole again between its ends as they stand, with no joint of the old
// one left behind, not even one wound into the top, and a line that is the old one.
TEST_F(RopeTest, ARebuildMakesItWholeAgainAndLeavesNothingOfTheOldOne) {
    const Ref<Rope2> rope = Hang();
    RunFrames(5);
    const Vec3 third = Camera::Main()->WorldToScreenPoint(rope->joints[3]->Position());
    Swipe({third.x - 100, third.y}, {third.x + 100, third.y});
    ASSERT_EQ(Hidden(*rope), List<int>{3});
    rope->WindUpRope(2);
    // The copy keeps handles to the old joints after the rebuild has filled the rope's own list
    // anew. A handle tests false once its object is gone, which the loop further down relies on.
    const List<Ref<Object>> old = rope->joints;
    const Ref<Object> oldContainer = rope->ropeObject;
    RunSeconds(0.5f);
    // The new length is 15, so the rebuilt joints must be 15 / 5 = 3 apart and not the 5 of the
    // first build.
    rope->PointB->SetPosition(rope->PointA->Position() + Vec3(0, -15, 0));
    // The end has been falling since the cut; left with that speed, it would jerk the new rope.
    rope->PointB->Get<Rigidbody>()->velocity = kZero;

    rope->RebuildRope();
    EXPECT_EQ(rope->movingLink, 0);
    ASSERT_EQ(rope->joints.Count(), 6);
    EXPECT_TRUE(Hidden(*rope).empty());
    EXPECT_NEAR(rope->jointSeperation, 3, 1e-4) << "measured between the ends as they stand";
    // The renderer sits on PointA, which outlives the rebuild, so it must be used again and not
    // joined by a second one.
    EXPECT_EQ(rope->line, rope->PointA->Get<LineRenderer>());
    EXPECT_EQ(rope->PointA->GetAll<LineRenderer>().Count(), 1);
    RunFrames(1);
    for (const Ref<Object>& joint : old) {
        EXPECT_FALSE(joint);
    }
    EXPECT_FALSE(oldContainer);
    RunSeconds(1);
    EXPECT_NEAR(rope->PointB->Position().y, rope->PointA->Position().y - 15, 1) << "it hangs from the new rope";
}

// Cut, the crane's chain drops its weight, and the crane reels in what is left on its hook, but nothing below the cut.
TEST_F(RopeTest, TheCraneReelsInWhatIsLeftOfItsChainAfterACut) {
    const float z = Player::self->Owner().Position().z + 20;
    const Ref<Rope2> rope = Spawn(fmt::format(R"({{ "base": "world/rope", "at": [0, 0, {}] }})", z))->Get<Rope2>();
    RunSeconds(1);
    EXPECT_EQ(rope->movingLink, 0) << "whole, it is left alone";
    const Vec3 cut = Camera::Main()->WorldToScreenPoint(rope->joints[4]->Position());
    Swipe({cut.x - 100, cut.y}, {cut.x + 100, cut.y});
    ASSERT_EQ(Hidden(*rope), List<int>{4});
    RunSeconds(4);
    // The winding stops at the index of the cut joint: joints 0 to 3 are gathered at the hook,
    // while joint 5 lies below the cut and drops with the weight.
    EXPECT_EQ(rope->movingLink, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(Distance(rope->joints[i]->Position(), rope->PointA->Position()), 0.5f) << i;
    }
    EXPECT_LT(rope->PointB->Position().y, 0) << "the weight stays down";
    EXPECT_LT(rope->joints[5]->Position().y, 5);
}

// An old chain holds its weight at rest; a shot that knocks the weight makes its weak link give way, with the tag on
// it, and the road is free as after a cut.
TEST_F(RopeTest, ARustyChainGivesWayWhenAShotKnocksItsWeight) {
    const float z = Player::self->Owner().Position().z + 20;
    const Ref<Object> crane = Spawn(fmt::format(R"({{ "base": "world/rusty_rope", "at": [0, 0, {}] }})", z));
    const Ref<Rope2> rope = crane->Get<Rope2>();
    const Ref<Object> tag = crane->Find("Tag");
    // The chain has to survive two seconds of its own load first, or the later break would prove
    // nothing about the shot.
    RunSeconds(2);
    ASSERT_TRUE(rope->joints[3]->Has<BallJoint>()) << "it holds at rest";
    EXPECT_TRUE(crane->Find("Bar")->IsShown());
    const float tagAt = tag->Position().y;

    // The weight's body is 4 below PointB. The bullet is spawned right there, kinematic and as a
    // trigger, so no flight has to be aimed or timed.
    const Vec3 weight = rope->PointB->Position() + Vec3(0, -4, 0);
    Spawn(fmt::format(
        R"({{ "layer": "Bullet", "at": [{}, {}, {}], "SphereCollider": {{ "radius": 0.3, "isTrigger": true }},
               "Rigidbody": {{ "isKinematic": true }} }})",
        weight.x, weight.y, weight.z));
    RunSeconds(0.5f);
    // Breaking takes the ball joint off joint 3 but hides nothing, unlike a cut. The reeling must
    // therefore notice a missing joint as well as a hidden one, and it stops at 3.
    EXPECT_FALSE(rope->joints[3]->Has<BallJoint>());
    EXPECT_TRUE(rope->joints[2]->Has<BallJoint>());
    EXPECT_TRUE(LogContains("A joint has just been broken!"));
    EXPECT_TRUE(Hidden(*rope).empty()) << "nothing is cut";
    RunSeconds(3);
    EXPECT_LT(rope->PointB->Position().y, 3);
    EXPECT_FALSE(crane->Find("Bar")->IsShown());
    EXPECT_LT(tag->Position().y, tagAt - 8) << "the tag goes with the lower piece";
    EXPECT_EQ(rope->movingLink, 3) << "and the crane reels in the upper one";
}

}  // namespace

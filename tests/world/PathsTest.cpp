/*
 * Checks how paths turn their control points into places to follow: sampled curves, straight lines
 * with speeds and searches, and the arc of a spring. Walk() builds a path from points and fields
 * in JSON and runs one frame before handing it over, so pointPath is filled when a test reads it.
 * Paths stand at z = 100, and the places they give are in the world, not relative to the path.
 */
#include "tests/support/EngineTest.h"
#include "world/paths/BezierPathBase.h"
#include "world/paths/WalkPathControl.h"

namespace {

class PathsTest : public EngineTest {
protected:
    Ref<WalkPathControl> Walk(std::string_view points, std::string_view fields) {
        const Ref<Object> path = Spawn(fmt::format(
            R"({{ "base": "paths/walk", "at": [0, 0, 100], "with": {{ "points": {} }}, "WalkPathControl": {} }})",
            points, fields));
        RunFrames(1);
        return path->Get<WalkPathControl>();
    }
};

TEST_F(PathsTest, ACurveStopsOneStepShortAndGoesOnAlongItsAxis) {
    // A precision of 4 samples the curve at 0, 0.25, 0.5 and 0.75; at 0.25 that gives x = 1.25 and
    // y = 4.5. The end at 1 is left out, and the last place continues 10 from the fourth along the
    // chosen axis, from z = 100 to 90.
    const Ref<WalkPathControl> path =
        Walk("[[0, 0, 0], [0, 8, 0], [8, 8, 0], [8, 0, 0]]", R"({ "pathPrecision": 4, "syncAxis": "Z负轴" })");
    EXPECT_THAT(path->pointPath,
                testing::ElementsAre(IsNear({0, 0, 100}), IsNear({1.25f, 4.5f, 100}), IsNear({4, 6, 100}),
                                     IsNear({6.75f, 4.5f, 100}), IsNear({6.75f, 4.5f, 90})));
}

TEST_F(PathsTest, AStraightPathIsItsPointsAndCanBeSearched) {
    const Ref<WalkPathControl> path = Walk("[[0, 0, 0], [-2, 0, 0], [-5, 0, 0], [-9, 0, 0]]", R"({
        "walkPathType": "直线", "syncAxis": "Z正轴",
        "speedSplitPoint": [{ "splitIndex": 1, "splitSpeed": 5 }, { "splitSpeed": 9 }] })");
    ASSERT_EQ(path->pointPath.Count(), 4);
    EXPECT_EQ(path->GetChangeDirectionPoint(1, 3), 2);
    EXPECT_EQ(path->GetChangeDirectionPoint(2, 50), 2);
    EXPECT_EQ(path->GetChangeDirectionPoint(50), 1);
    EXPECT_EQ(path->GetSplitSpeed(1), 5);
    // The entry without a splitIndex answers for the points after the split.
    EXPECT_EQ(path->GetSplitSpeed(2), 9);
    EXPECT_EQ(path->GetNextPosX(*Spawn(R"({ "at": [-1, 0, 0] })"), 0), 2);
    // An object beyond the whole path gets the last index, 3, and not one past it.
    EXPECT_EQ(path->GetNextPosX(*Spawn(R"({ "at": [-99, 0, 0] })"), 0), 3);
}

TEST_F(PathsTest, APathOfTwoPointsIsRejected) {
    // The error is raised while the object is spawned, so a bad path stops at its data.
    EXPECT_THAT(SpawnError(R"({ "base": "paths/walk", "with": { "points": [[0, 0, 0], [1, 0, 0]] } })"),
                testing::HasSubstr("three points"));
}

TEST_F(PathsTest, ASpringThrowsAlongItsArcAtItsSpeed) {
    const Ref<SpringPath> arc =
        Spawn(R"({ "base": "paths/spring_arc", "with": { "length": 40, "height": 10, "speed": 23 } })")
            ->Get<SpringPath>();
    const Ref<Object> thrown = Spawn("{}");
    const Tween flight = arc->SetPathMove(thrown);
    // At a speed of 23 the flight takes 46 / 23 = 2 seconds, so after 1 second the object is at
    // the top, halfway along the length of 40.
    RunSeconds(1);  // the arc is 46 long
    EXPECT_THAT(thrown->Position(), IsNear({0, 10, 20}, 0.7f));
    RunSeconds(1.1f);
    EXPECT_FALSE(flight.IsActive());
    EXPECT_THAT(thrown->Position(), IsNear({0, 0, 40}));

    // From two ends the middle point is made halfway between them: z = 0 and 40 give 20.
    EXPECT_THAT(SpringPath::GetThreePoint({arc->pathPointTFs[0], arc->pathPointTFs[2]})[1], IsNear({0, 0, 20}));
}

}  // namespace

/*
 * Runs paths spawned from JSON frame by frame and checks where the mover stands, which points
 * raised their event and how often a path ended. Start builds and starts a path and hooks its
 * callbacks to `ends` and `reached`; all paths of a test share these two, so a count covers them
 * together. Expected places follow from speed and time, a frame being 1/45 of a second. The later
 * tests turn to degenerate and refused input, such as coinciding points or changes to a running
 * path.
 */
#include "tests/support/EngineTest.h"
#include "world/paths/PathController.h"
#include "world/paths/PathPointItem.h"

namespace {

class SplineTest : public EngineTest {
protected:
    SplineTest() {
        Spawn(R"({ "ToolUpdate": {} })");
        RunFrames(1);
    }

    /// A sky path through `points`, with the controller's fields `fields`, started at the origin.
    Ref<PathController> Start(std::string_view points, std::string_view fields) {
        const Ref<Object> path = Spawn(fmt::format(
            R"({{ "base": "flyers/paths/base", "with": {{ "points": {} }}, "PathController": {} }})", points, fields));
        path->Show();
        const Ref<PathController> controller = path->Get<PathController>();
        controller->SetStartPathMove();
        // The callbacks are hooked up after the start, so an event raised within SetStartPathMove
        // itself would not be recorded.
        controller->SetOnEndCallback([this] { ++ends; });
        controller->SetOnPointCallBack([this](PathPointItem& item) { reached.push_back(item.Owner().Name()); });
        return controller;
    }

    static Vec3 At(const Ref<PathController>& path) { return path->Owner().Position(); }

    // Times of `count` nodes from index `from`. The tests begin at 1, where the first of the
    // path's own points stands; node 0 lies before it.
    static std::vector<float> NodeTimes(const PathInterpolator& interp, int from, int count) {
        std::vector<float> times;
        for (int i = from; i < from + count; ++i) {
            times.push_back(interp.mNodes[i].Time);
        }
        return times;
    }

    int ends = 0;
    std::vector<std::string> reached;
};

// Two stretches of 10 at a right angle, first along z, then along y. The way home from the last
// point is the diagonal, about 14.14.
constexpr std::string_view kTurn = R"([{ "at": [0, 0, 0] }, { "at": [0, 0, 10] }, { "at": [0, 10, 10] }])";
constexpr std::string_view kFlagged = R"({ "BeChangeAni": true, "BeChangeSpeed": true, "Speed": 0 })";

TEST_F(SplineTest, ATimedPathSharesItsDurationOutAndEndsOnItsLastPoint) {
    const Ref<PathController> open = Start(kTurn, R"({ "BeMoveTime": true, "Duration": 10, "AutoClose": false })");
    EXPECT_THAT(NodeTimes(*open->mSplineInterp, 1, 3), testing::ElementsAre(0, 5, 10));
    // 5 s take the mover to the corner, and the other 2.5 s are half of the second stretch's 5 s,
    // hence y = 5.
    RunSeconds(7.5f);
    EXPECT_THAT(At(open), IsNear({0, 5, 10}, 0.3f));
    RunSeconds(3);
    EXPECT_THAT(At(open), IsNear({0, 10, 10}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(open->mSplineInterp->curPathState, PathState::ST_Stop);
}

TEST_F(SplineTest, AClosedPathGivesItsJointAStepAndComesHome) {
    const Ref<PathController> closed = Start(kTurn, R"({ "BeMoveTime": true, "Duration": 10, "AutoClose": true })");
    // The fourth node is the return to the first point. The 10 s are divided by the number of
    // stretches, not by length: each of the three gets 3.333 s, though the last is longer than the
    // others.
    EXPECT_THAT(NodeTimes(*closed->mSplineInterp, 1, 4),
                testing::ElementsAre(0, testing::FloatNear(3.333f, 1e-3f), testing::FloatNear(6.667f, 1e-3f), 10));
    RunSeconds(10.5f);
    EXPECT_THAT(At(closed), IsNear({0, 0, 0}));
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineTest, AtSpeedAFrameThatPassesAPointGoesOnAlongTheNextStretch) {
    const Ref<PathController> path = Start(kTurn, R"({ "Speed": 450, "AutoClose": false })");  // 10 a frame
    RunFrames(1);
    EXPECT_THAT(At(path), IsNear({0, 0, 10}));
    path->mSplineInterp->Speed = 270;  // 6 a frame
    RunFrames(1);
    EXPECT_THAT(At(path), IsNear({0, 6, 10}));
    RunFrames(1);
    EXPECT_THAT(At(path), IsNear({0, 10, 10}));
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineTest, OnlyPointsArrivedAtRaiseTheirEvents) {
    // An open path skips its first and its last point; a closed one only its first. Had the first point's
    // "speed 0" been applied, nothing would have moved.
    const std::string points = fmt::format(
        R"([{{ "at": [0, 0, 0], "item": {0} }}, {{ "at": [0, 0, 3], "item": {0} }}, {{ "at": [0, 3, 3], "item": {0} }}])",
        kFlagged);
    const Ref<PathController> open = Start(points, R"({ "Speed": 45, "AutoClose": false })");
    RunSeconds(1);
    EXPECT_THAT(reached, testing::ElementsAre("Point1"));
    EXPECT_THAT(At(open), IsNear({0, 0, 3}));  // it stopped where the middle point set its speed to 0

    // The first path is still in the world, but it stands at speed 0, so names recorded from here
    // on come from the second.
    reached.clear();
    const std::string plain = R"([{ "at": [0, 0, 0] }, { "at": [0, 0, 3], "item": { "BeTracker": true } },
                                  { "at": [0, 3, 3], "item": { "BeTracker": true } }])";
    Start(plain, R"({ "Speed": 45, "AutoClose": true })");
    RunSeconds(1);
    EXPECT_THAT(reached, testing::ElementsAre("Point1", "Point2"));
}

TEST_F(SplineTest, PointsStopAndSpeedUpTheMoverForGood) {
    const Ref<PathController> stopped = Start(R"([{ "at": [0, 0, 0] }, { "at": [0, 0, 1],
        "item": { "stopTimeT": "Stop_Time", "StopTime": -1 } }, { "at": [0, 0, 9] }])",
                                              R"({ "Speed": 45, "AutoClose": false })");
    // The mover needs about 1 s for the first unit at speed 1, which leaves 2 s of gaining 10 a
    // second: 1 + 20 = 21. The last point is 900 away so that the path cannot end meanwhile.
    const Ref<PathController> faster = Start(R"([{ "at": [0, 0, 0] }, { "at": [0, 0, 1],
        "item": { "BeASpeed": true, "ASpeed": 10, "ASpeedTime": -1 } }, { "at": [0, 0, 900] }])",
                                             R"({ "Speed": 1, "AutoClose": false })");
    RunSeconds(3);
    EXPECT_THAT(At(stopped), IsNear({0, 0, 1}));
    EXPECT_NEAR(faster->mSplineInterp->Speed, 1 + 10 * 2, 0.5f);
}

TEST_F(SplineTest, ALoopNeverEndsAndAPausedOrZeroSpeedPathHoldsStill) {
    const Ref<PathController> loop = Start(kTurn, R"({ "Speed": 30, "WrapMode": "LOOP" })");
    const Ref<PathController> timed = Start(kTurn, R"({ "BeMoveTime": true, "Speed": 0, "AutoClose": false })");
    const Ref<PathController> paused = Start(kTurn, R"({ "Speed": 30, "AutoClose": false })");
    paused->SetStop(true);
    RunSeconds(5);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(loop->mSplineInterp->curPathState, PathState::ST_Loop);
    EXPECT_THAT(At(timed), IsNear(kZero));
    EXPECT_THAT(At(paused), IsNear(kZero));
    EXPECT_EQ(timed->mSplineInterp->mCurrentTime, 0);
}

TEST_F(SplineTest, ALoopWhosePointsAllCoincideStandsStillInsteadOfHanging) {
    constexpr std::string_view kOnePlace = R"([{ "at": [0, 0, 4] }, { "at": [0, 0, 4] }, { "at": [0, 0, 4] }])";
    // A frame's travel of 30/45 of a unit can never be used up on stretches of length 0, so a loop
    // that carried the rest on to the next stretch would not come back from the frame.
    const Ref<PathController> line = Start(kOnePlace, R"({ "Speed": 30, "WrapMode": "LOOP" })");
    const Ref<PathController> curve =
        Start(kOnePlace, R"({ "Speed": 30, "WrapMode": "LOOP", "pathEnum": "Path_Curve" })");
    RunSeconds(0.5f);
    const Vec3 lineAt = At(line);
    const Vec3 curveAt = At(curve);
    RunSeconds(1);
    EXPECT_THAT(At(line), IsNear(lineAt));
    EXPECT_THAT(At(curve), IsNear(curveAt));
    EXPECT_EQ(ends, 0);
}

TEST_F(SplineTest, EaseIsTheShareItselfAndUndefinedAtTheEnd) {
    EXPECT_FLOAT_EQ(PathInterpolator::Ease(0.25f, 0, 1), 0.25f);
    EXPECT_TRUE(std::isnan(PathInterpolator::Ease(1, 0, 1)));
}

TEST_F(SplineTest, ATurningCurveFacesAlongItsWayAndNeverTakesAnUndefinedTurn) {
    const Ref<PathController> curve = Start(R"([{ "at": [0, 0, 0] }, { "at": [0, 0, 10] }, { "at": [10, 0, 20] },
        { "at": [20, 0, 20] }])",
                                            R"({ "Speed": 20, "AutoClose": false, "pathEnum": "Path_Curve" })");
    curve->SetTargetParent(nullptr, true);
    curve->SetStartPathMove();
    RunSeconds(0.2f);
    // Turning from +z towards the 45 degrees of the next stretch.
    EXPECT_GT(curve->Owner().Forward().x, 0.1f);
    // The sine of 45 degrees is 0.707, so staying under 0.7 means the turn is under way but not
    // complete.
    EXPECT_LT(curve->Owner().Forward().x, 0.7f);
    // 150 frames are 3.3 s, about twice what the way needs at speed 20, so the frames at and after
    // the end are checked too.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        const Quat q = curve->Owner().Rotation();
        ASSERT_FALSE(std::isnan(q.w) || std::isnan(q.x)) << frame;
    }
    EXPECT_THAT(At(curve), IsNear({20, 0, 20}));
    EXPECT_THAT(curve->Owner().Forward(), IsNear(kForward, 0.05f));  // the last point keeps its own turn
}

TEST_F(SplineTest, MisuseIsRefused) {
    PathInterpolator& interp = *Start(kTurn, R"({ "Speed": 30, "AutoClose": false })")->mSplineInterp;
    const size_t nodes = interp.mNodes.size();
    // The path is running, so neither call may take effect: the nodes keep their number and the
    // end mode stays AUTO.
    interp.AddPoint(kZero, kNoRotation, 0, {0, 1});
    interp.SetAutoCloseMode(1);
    EXPECT_EQ(interp.mNodes.size(), nodes);
    EXPECT_EQ(interp.mEndPointsMode, eEndPointsMode::AUTO);

    interp.Reset();
    interp.AddPoint(kZero, kNoRotation, 0, {0, 1});
    interp.StartInterpolation(nullptr, false, eWrapMode::ONCE, false, 1, nullptr);
    RunFrames(2);  // one point is no path, and moves nothing
    EXPECT_THAT(interp.Owner().Position(), IsNear(kZero));
}

}  // namespace

/*
 * Starts tweens on an object, advances the time by hand and compares the object with the values
 * expected at that moment. Settings are chained onto the handle after the tween is made and still
 * count, because a tween reads its start value at its first step. Completions are counted in the
 * fixture, which shows whether a tween ended by itself, was killed or is still running. Longer
 * tests cover turns, paths and callbacks that change the tweens while they are being stepped.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/animation/AnimationTest.h"
#include "tests/engine/animation/Dial.h"

using testing::ElementsAre;

namespace {

class TweenTest : public AnimationTest {
protected:
    float X() const { return object->Position().x; }
    // Linear, so that the position expected at any time is a plain proportion.
    Tween Slide(float to, float seconds) { return Tween::MoveX(object, to, seconds).SetEase(Ease::Linear); }

    std::function<void()> Count() {
        return [this] { ++completions; };
    }

    Ref<Object> object = Object::Create("Mover");
    int completions = 0;
};

TEST_F(TweenTest, TimingFormsGiveTheirValues) {
    struct Case {
        const char* name;
        std::function<void(Tween)> setUp;
        std::vector<float> everyHalfSecond;  // of a move from 2 to 10 that is given 1 s
        int completions;
    };
    // The default ease is three quarters through at half time: 2 + 8 * 0.75 = 8. The curve
    // overshoots to 2 + 8 * 2 = 18. From jumps to 10 at once, even during its delay, and then runs
    // back to 2; with relative it starts from 2 + 10 = 12. When speed based, the 1 means units per
    // second. An incremental round starts where the last one ended, so it adds 8 each time.
    const Case cases[] = {
        {"default ease", [](Tween) {}, {8, 10, 10}, 1},
        {"curve",
         [](Tween t) {
             t.SetEase(Curve({{0, 0}, {0.5f, 2}, {1, 1}}));
         },
         {18, 10},
         1},
        {"delay", [](Tween t) { t.SetDelay(1); }, {2, 2, 8, 10}, 1},
        {"relative", [](Tween t) { t.SetRelative(); }, {9.5f, 12}, 1},
        {"from", [](Tween t) { t.From().SetDelay(0.5f); }, {10, 4, 2}, 1},
        {"relative from", [](Tween t) { t.From().SetRelative(); }, {4.5f, 2}, 1},
        {"speed", [](Tween t) { t.SetSpeedBased().SetEase(Ease::Linear); }, {2.5f, 3, 3.5f}, 0},
        {"time scale", [](Tween t) { t.SetTimeScale(0.5f); }, {5.5f, 8}, 0},
        {"restart", [](Tween t) { t.SetLoops(2); }, {8, 2, 8, 10, 10}, 1},
        {"yo-yo", [](Tween t) { t.SetLoops(2, LoopType::Yoyo); }, {8, 10, 8, 2, 2}, 1},
        {"incremental", [](Tween t) { t.SetLoops(Tween::kForever, LoopType::Incremental); }, {8, 10, 16, 18, 24}, 0},
    };
    for (const Case& test : cases) {
        object->SetPosition({2, 0, 0});
        completions = 0;
        test.setUp(Tween::MoveX(object, 10, 1).OnComplete(Count()));
        for (const float expected : test.everyHalfSecond) {
            Advance(0.5f);
            EXPECT_NEAR(X(), expected, 1e-3f) << test.name;
        }
        EXPECT_EQ(completions, test.completions) << test.name;
        // The slow and endless cases are still running here and would go on moving the object
        // during the next case.
        Tween::KillAll(object);
    }
}

TEST_F(TweenTest, SeveralRunAtOnceFromTheirFirstStepAlsoWhileHidden) {
    const Ref<Object> parent = Object::Create("Parent");
    parent->SetPosition({0, 100, 0});
    object->SetParent(parent, Keep::Local);
    const Ref<Dial> dial = object->Add<Dial>();
    Slide(10, 1);
    Tween::MoveLocalY(object, 8, 1);
    Tween::Scale(object, 5, 1);
    Tween::Field(*dial, dial->color, kClear, 1);
    Tween::Value(*dial, 4, 0, 1, [&](float value) { dial->level = value; });
    // Set after the tweens were made, yet x starts from this 6 and is at 8 halfway to 10. Local y
    // gets 6 of its 8 on top of the parent's 100, and z, which no tween moves, stays.
    object->SetLocalPosition({6, 0, 3});
    object->Hide();
    Advance(0.5f);
    EXPECT_THAT(object->Position(), IsNear({8, 106, 3}));
    EXPECT_THAT(object->LocalScale(), IsNear(Vec3(4)));
    EXPECT_NEAR(dial->color.a, 0.25f, 1e-4f);
    EXPECT_NEAR(dial->level, 1, 1e-4f);
}

TEST_F(TweenTest, MovesAnchoredPositions) {
    const Ref<Object> card = Spawn(R"({"RectTransform": {"size": [400, 200]},
        "children": [{"RectTransform": {"anchor": "TopLeft"}}]})")
                                 ->Child(0);
    // With no duration the goal is reached in the next tick: 30 right of and 10 below the corner
    // at (-200, 100).
    Tween::MoveAnchored(card, {30, -10}, 0);
    Tick();
    EXPECT_THAT(card->LocalPosition(), IsNear({-170, 90, 0}));
}

TEST_F(TweenTest, TurnsTheShortestWayOrInFull) {
    const std::tuple<RotateMode, Vec3, Vec3> cases[] = {
        {RotateMode::Shortest, {0, 300, 0}, {0, -30, 0}},
        {RotateMode::Shortest, {160, 0, 0}, {80, 0, 0}},
        {RotateMode::Shortest, {360, 0, 0}, {0, 0, 0}},
        {RotateMode::Beyond360, {0, 500, 0}, {0, 250, 0}},
    };
    for (const auto& [mode, goal, halfway] : cases) {
        object->SetRotation(kNoRotation);
        Tween::Rotate(object, goal, 1, mode).SetEase(Ease::Linear);
        Advance(0.5f);
        // Compared by the angle between them, since different Euler angles can describe the same
        // rotation. Going to 300 the short way means -60, so halfway is -30, while Beyond360
        // really turns through 250.
        EXPECT_LT(Angle(object->Rotation(), Euler(halfway)), 0.1f) << goal.x << " " << goal.y;
        Advance(0.5f);
        EXPECT_LT(Angle(object->Rotation(), Euler(goal)), 0.1f);
    }
}

TEST_F(TweenTest, WaitsWhilePausedUnlessOnRealTime) {
    const Tween tween = Slide(10, 1);
    Advance(0.2f);
    tween.Pause();
    Advance(0.2f);
    tween.Resume();
    Time::SetScale(0);
    // Needs no time to pass, so it completes even at time scale 0, while the slide stays at 2.
    Tween::MoveY(object, 5, 0).OnComplete(Count());
    Advance(0.2f);
    EXPECT_NEAR(X(), 2, 1e-4f);
    EXPECT_EQ(completions, 1);
    tween.SetRealTime();
    Advance(0.2f);
    EXPECT_NEAR(X(), 4, 1e-4f);
}

TEST_F(TweenTest, KilledAndOrphanedTweensEndWithoutTheirCallbacks) {
    const Ref<Object> other = Object::Create("Other");
    const Ref<Object> doomed = Object::Create("Doomed");
    const Tween killed = Slide(10, 1).OnComplete(Count());
    Tween::Scale(other, 2, 1).OnComplete(Count());
    const Tween orphan = Tween::Scale(doomed, 2, 1).OnComplete(Count());
    // Shares its object with the killed slide, which shows that Kill ends one tween and not its
    // neighbours.
    const Tween survivor = Tween::MoveY(object, 1, 2);
    Advance(0.5f);
    killed.Kill();
    Tween::KillAll(other);
    doomed->Destroy();
    Advance(1);
    EXPECT_NEAR(X(), 5, 1e-4f);
    EXPECT_EQ(completions, 0);
    // A handle turns false once its tween has ended. An empty handle accepts settings and stays
    // false.
    EXPECT_FALSE(killed || orphan || Tween().SetDelay(1));
    EXPECT_TRUE(survivor);
}

TEST_F(TweenTest, CallbacksMayStartKillAndThrow) {
    // Runs in the middle of a step. The move in y, due in the same tick, is killed before it
    // writes anything, so y stays 0. The hundred new slides wait for the next tick, which is why x
    // is still 1, and the exception counts as one fault without stopping them.
    Slide(1, kTick).OnComplete([&] {
        Tween::KillAll(object);
        for (int count = 0; count < 100; ++count) {
            Slide(2, kTick).OnComplete(Count());
        }
        throw std::runtime_error("broken");
    });
    Tween::MoveY(object, 5, kTick);
    Tick();
    EXPECT_EQ(object->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(TakeFaults(), 1);
    Tick();
    EXPECT_EQ(completions, 100);
}

TEST_F(TweenTest, StraightPathsKeepTheirSpeedFaceAheadAndReportEveryWaypoint) {
    std::vector<int> passed;
    // Waypoint 0 is the object's own position, so the four points given are 1 to 4, the first of
    // them at no distance. The length is 10, so 0.15 s at speed 10 leads to 1.5 along z. Looking
    // ahead a tenth of the path, 1 unit, finds (0.5, 0, 2) around the corner, hence the diagonal
    // facing. A single tick covers 0.5 and must still report all the waypoints it passes.
    Tween::Path(object, {kZero, {0, 0, 0.1f}, {0, 0, 2}, {8, 0, 2}}, 10, {.lookAhead = 0.1f})
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnWaypoint([&](int index) { passed.push_back(index); })
        .OnComplete([&] { passed.push_back(-1); });
    Advance(0.15f);
    EXPECT_THAT(object->Position(), IsNear({0, 0, 1.5f}));
    EXPECT_THAT(object->Forward(), IsNear(Normalized(Vec3(1, 0, 1))));
    EXPECT_THAT(passed, ElementsAre(0, 1, 2));
    Advance(0.85f);
    EXPECT_EQ(object->Position(), Vec3(8, 0, 2));
    EXPECT_THAT(object->Forward(), IsNear(kRight));
    EXPECT_THAT(passed, ElementsAre(0, 1, 2, 3, 4, -1));

    // A path without points has no length, so its duration from speed must come out as finished,
    // not as a division by zero.
    Tween::Path(object, {}, 10, {PathType::CatmullRom, true, 0.1f}).SetSpeedBased().OnComplete(Count());
    Tick();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ClosedCurvesBulgeAndReturnAtConstantSpeed) {
    Tween::Path(object, {{10, 0, 0}, {10, 0, 30}, {0, 0, 30}}, 5, {PathType::CatmullRom, true}).SetEase(Ease::Linear);
    std::vector<float> strides;
    Bounds reach;
    for (int frame = 0; frame < 100; ++frame) {
        const Vec3 before = object->Position();
        Tick();
        strides.push_back(Distance(before, object->Position()));
        reach.Include(object->Position());
    }
    // The sides are 10 and 30 long, so stepping evenly through the curve's parameter instead of
    // its length would give very uneven strides.
    EXPECT_LT(std::ranges::max(strides) / std::ranges::min(strides), 1.03f);
    // At the middle of a segment the curve is at (9 * (b + c) - a - d) / 16. For z on the first
    // side that is (0 - 30 - 30) / 16 = -3.75, and for x on the closing side -20 / 16 = -1.25.
    EXPECT_THAT(reach.min, IsNear({-1.25f, 0, -3.75f}, 0.05f));
    EXPECT_EQ(object->Position(), kZero);
}

TEST_F(TweenTest, AuthoredTweensPlayWhenShownAndPutTheObjectBack) {
    object = Spawn(R"({"at": [1, 0, 0], "TweenAnimation": {"to": [8, 0, 0], "relative": true, "ease": "Linear"}})");
    Advance(0.5f);
    EXPECT_NEAR(X(), 5, 1e-4f);
    object->Hide();
    Tick();
    EXPECT_EQ(X(), 1);
    object->Show();
    Advance(0.5f);
    // Started halfway, at 5. Play puts the object back to 1 first, so the relative 8 ends at 9 and
    // not at 13.
    object->Get<TweenAnimation>()->Play().OnComplete(Count());
    Advance(1);
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(completions, 1);
}

}  // namespace

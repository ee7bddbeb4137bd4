/*
 * Injects keys, touches and text between frames and checks in which frame the game sees them. A
 * press and a release that arrive together are spread over successive frames, so neither is lost,
 * and an edge is gone once its frame has passed. EdgeCounter adds up the edges seen by Update and
 * by FixedUpdate separately, as the two do not run equally often.
 */
#include "engine/platform/Input.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

namespace {

/// Counts the presses and releases of the back key in each kind of step.
class EdgeCounter : public Component {
public:
    Vec2 inUpdates;
    Vec2 inFixedSteps;

private:
    // x is 1 on a press and y is 1 on a release, so the sums count the two apart.
    static Vec2 Edges() { return Vec2(Input::KeyPressed(Key::Escape), Input::KeyReleased(Key::Escape)); }
    void Update() override { inUpdates += Edges(); }
    void FixedUpdate() override { inFixedSteps += Edges(); }
};

class InputTest : public EngineTest {
protected:
    // Both events are injected before any frame runs, the shortest tap there can be.
    static Ref<EdgeCounter> TapBackKey() {
        Input::InjectKey(Key::Escape, true);
        Input::InjectKey(Key::Escape, false);
        return Object::Create("Counter")->Add<EdgeCounter>();
    }
};

TEST_F(InputTest, AnEdgeIsSeenOnceHoweverManyFixedStepsAFrameHas) {
    // A frame of 3 ms may hold no fixed step, and one of 90 ms several; the edge must be neither
    // missed nor counted twice.
    for (const float frameSeconds : {0.003f, kFrame, 0.09f}) {
        const Ref<EdgeCounter> counter = TapBackKey();
        RunFrames(20, frameSeconds);
        EXPECT_EQ(counter->inUpdates, Vec2(1, 1)) << frameSeconds;
        EXPECT_EQ(counter->inFixedSteps, Vec2(1, 1)) << frameSeconds;
    }
}

TEST_F(InputTest, EdgesDuringAPauseDoNotReachLaterFixedSteps) {
    // At scale 0 Update still runs and sees the tap, but fixed steps do not. The edges must be
    // dropped then, not saved up for the first fixed step after the pause.
    Time::SetScale(0);
    const Ref<EdgeCounter> counter = TapBackKey();
    RunFrames(5);
    Time::SetScale(1);
    RunFrames(5);
    EXPECT_EQ(counter->inUpdates, Vec2(1, 1));
    EXPECT_EQ(counter->inFixedSteps, Vec2(0, 0));
}

TEST_F(InputTest, ASwipeWithinOneFrameIsSeenToStartAndToEnd) {
    // The first frame shows the press at its own place, the second the moves and the release, and
    // the third the move that came after the release. The delta of (80, 10) spans both moves, from
    // (10, 10) to (90, 20).
    Input::InjectPress({10, 10});
    Input::InjectMove({50, 10});
    Input::InjectMove({90, 20});
    Input::InjectRelease();
    Input::InjectMove({0, 0});
    RunFrames(1);
    EXPECT_TRUE(Input::MousePressed() && Input::MouseHeld());
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    RunFrames(1);
    EXPECT_TRUE(Input::MouseReleased() && !Input::MouseHeld());
    EXPECT_EQ(Input::Touches().at(0).position, Vec2(90, 20));
    EXPECT_EQ(Input::Touches().at(0).delta, Vec2(80, 10));
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vec2(0, 0));
}

TEST_F(InputTest, ASecondFingerIsNotTheMouseAndLosingFocusLetsGoOfAll) {
    // The second argument is the finger; the presses without one act as the mouse.
    Input::InjectPress({1, 1}, 1);
    RunFrames(1);
    EXPECT_FALSE(Input::MouseHeld());
    Input::InjectPress({2, 2});
    Input::InjectKey(Key::D, true);
    Input::InjectReleaseAll();
    RunFrames(1);
    // The new finger's press is shown in this frame and its release in the next, and a touch stays
    // listed during the frame in which it ends.
    EXPECT_EQ(Input::TouchCount(), 2);
    RunFrames(1);
    EXPECT_TRUE(Input::KeyReleased(Key::D) && Input::MouseReleased());
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    // Texts injected before the same frame are joined in order, and the backspace stays in as a
    // character.
    Input::InjectText("坦");
    Input::InjectText("克\b");
    RunFrames(1);
    EXPECT_EQ(Input::TypedText(), "坦克\b");
    RunFrames(1);
    EXPECT_EQ(Input::TypedText(), "");
}

}  // namespace

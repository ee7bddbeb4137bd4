/*
 * Feeds a DrawingPace made-up moments one frame at a time and checks which frames it wants drawn.
 * A pace remembers the frames before, so the pace tests keep one through a whole run: a stretch
 * expected in full, a short one whose result is dropped, then one judged for its rhythm. The last
 * test drives the shared Input state instead, and asks after each step whether that frame's input
 * counts as activity.
 */
#include "engine/render/DrawingPace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace {

constexpr float kFrame = 1.0f / Time::kFrameRate;

/// 'x' for each frame drawn, '.' for each left out.
std::string Pace(DrawingPace& pace, const DrawingPace::Moment& moment, int frames) {
    // `pace` comes by reference, so each call carries on where the last one stopped; callers drop
    // the result when they only need frames to pass.
    std::string drawn;
    for (int frame = 0; frame < frames; frame++) {
        drawn += pace.IsDrawn(moment, kFrame) ? 'x' : '.';
    }
    return drawn;
}

/// Whether exactly one frame of every `stride` in a row is drawn.
bool DrawnEvery(const std::string& drawn, int stride) {
    // The window slides by one frame, so the rhythm may start anywhere: with a stride of 4,
    // ".x...x.." passes and "x..xx..." fails at once, with two in its first four. A string shorter
    // than the stride has no window and passes, so judge longer runs.
    for (size_t first = 0; first + stride <= drawn.size(); first++) {
        if (std::count(drawn.begin() + first, drawn.begin() + first + stride, 'x') != 1) {
            return false;
        }
    }
    return true;
}

bool Alternates(const std::string& drawn) {
    return DrawnEvery(drawn, 2);
}

// Members not named keep their defaults; the tests copy this and change what they need.
constexpr DrawingPace::Moment kRestingMenu{.isSoftware = true, .isMenu = true};

TEST(DrawingPaceTest, OnlyASoftwareMenuLeftAloneIsDrawnEverySecondFrame) {
    struct Case {
        const char* what;
        DrawingPace::Moment moment;
        bool rests;
    };
    // Each later row differs from the first in a single member, so a failure points at that
    // condition.
    const Case cases[] = {
        {"a menu left alone, in software", kRestingMenu, true},
        {"a graphics chip", {.isMenu = true}, false},
        {"a fight", {.isSoftware = true}, false},
        {"the player busy with it", {.isSoftware = true, .isMenu = true, .hasInput = true}, false},
        {"a movie playing", {.isSoftware = true, .isMenu = true, .isMoviePlaying = true}, false},
    };
    for (const Case& test : cases) {
        DrawingPace pace;
        EXPECT_EQ(Pace(pace, test.moment, 40), std::string(40, 'x')) << test.what << ": it settles, drawn in full";
        // The change to resting may fall anywhere in frames 41 to 60; only the 90 after them are
        // judged.
        Pace(pace, test.moment, 20);
        const std::string later = Pace(pace, test.moment, 90);
        if (test.rests) {
            EXPECT_TRUE(Alternates(later)) << test.what << ": " << later;
        } else {
            EXPECT_EQ(later, std::string(90, 'x')) << test.what;
        }
    }
}

TEST(DrawingPaceTest, AnyPressWakesItAtOnceForAnotherSecond) {
    DrawingPace pace;
    Pace(pace, kRestingMenu, 100);
    DrawingPace::Moment pressed = kRestingMenu;
    pressed.hasInput = true;
    // At rest one of any two frames is left out, so three drawn in a row cannot be luck.
    for (int frame = 0; frame < 3; frame++) {
        EXPECT_TRUE(pace.IsDrawn(pressed, kFrame)) << "each frame of the press itself";
    }
    EXPECT_EQ(Pace(pace, kRestingMenu, 40), std::string(40, 'x'));
    Pace(pace, kRestingMenu, 10);
    EXPECT_TRUE(Alternates(Pace(pace, kRestingMenu, 20))) << "then at rest again";
}

// The player at another window does not watch a menu closely; he comes back with the pointer or a press.
TEST(DrawingPaceTest, WhileThePlayerIsAtAnotherWindowAMenuAtRestIsDrawnEveryFourthFrame) {
    DrawingPace pace;
    DrawingPace::Moment away = kRestingMenu;
    away.isAway = true;
    EXPECT_EQ(Pace(pace, away, 40), std::string(40, 'x')) << "it settles as any";
    Pace(pace, away, 10);
    const std::string later = Pace(pace, away, 80);
    EXPECT_TRUE(DrawnEvery(later, 4)) << later;
    // Judged from its first frame, with none dropped: coming back must change the rhythm without a
    // stretch drawn in full.
    EXPECT_TRUE(Alternates(Pace(pace, kRestingMenu, 20))) << "back at the window, at rest";
    DrawingPace::Moment pressed = away;
    pressed.hasInput = true;
    EXPECT_TRUE(pace.IsDrawn(pressed, kFrame)) << "a press, though the window has not the keyboard yet";
    EXPECT_EQ(Pace(pace, away, 40), std::string(40, 'x'));
    DrawingPace::Moment fight{.isSoftware = true, .isAway = true};
    Pace(pace, fight, 60);
    EXPECT_EQ(Pace(pace, fight, 20), std::string(20, 'x')) << "a fight that goes on";
}

// A change wakes the pace; a key or a button held still does not, as the keys and the buttons of a fight, still held as
// it stops under its pause or a panel, would keep a still screen drawn in every frame.
TEST(DrawingPaceTest, OnlyAChangeOfInputIsThePlayerBusy) {
    Input::Reset();
    // Starts from the present position, so that the first step, which injects nothing, does not
    // look like a movement.
    Vec2 pointer = Input::MousePosition();
    const auto busy = [&pointer](const std::function<void()>& inject) {
        inject();
        Input::BeginFrame();
        return DrawingPace::HasInput(pointer);
    };
    const auto nothing = [] {};
    // The rows are one running sequence: what is pressed stays held until its release row, so
    // their order matters.
    const struct {
        const char* what;
        std::function<void()> inject;
        bool isBusy;
    } steps[] = {
        {"left alone", nothing, false},
        {"the pointer moved",
         [] {
             Input::InjectMove({40, 30});
         },
         true},
        {"the pointer at rest", nothing, false},
        {"the mouse's button went down",
         [] {
             // Pressed where the pointer already lies, so only the button can account for the
             // change.
             Input::InjectPress({40, 30});
         },
         true},
        {"the button held still", nothing, false},
        {"the button held and dragged",
         [] {
             Input::InjectMove({60, 30});
         },
         true},
        {"the button held still again", nothing, false},
        {"a second finger down",
         [] {
             Input::InjectPress({200, 100}, 1);
         },
         true},
        {"the fingers held still", nothing, false},
        {"the second finger moved",
         [] {
             // Only the second finger moves, from 200 to 210, while the first stays held at 60,
             // 30.
             Input::InjectMove({210, 100}, 1);
         },
         true},
        {"the fingers held still again", nothing, false},
        {"the second finger up", [] { Input::InjectRelease(1); }, true},
        {"the button up", [] { Input::InjectRelease(); }, true},
        {"a key down", [] { Input::InjectKey(Key::D, true); }, true},
        {"the key held", nothing, false},
        {"the key up", [] { Input::InjectKey(Key::D, false); }, true},
        {"the wheel turned", [] { Input::InjectWheel(1); }, true},
        {"text typed", [] { Input::InjectText("a"); }, true},
        {"left alone again", nothing, false},
    };
    for (const auto& [what, inject, isBusy] : steps) {
        EXPECT_EQ(busy(inject), isBusy) << what;
    }
    // Input is shared beyond this test, so nothing injected here may stay behind.
    Input::Reset();
}

}  // namespace

#include "engine/render/DrawingPace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr float kFrame = 1.0f / 45;

/// 'x' for each frame drawn, '.' for each left out.
std::string Pace(DrawingPace& pace, const DrawingPace::Moment& moment, int frames) {
    std::string drawn;
    for (int frame = 0; frame < frames; frame++) {
        drawn += pace.IsDrawn(moment, kFrame) ? 'x' : '.';
    }
    return drawn;
}

bool Alternates(const std::string& drawn) {
    return drawn.find("xx") == std::string::npos && drawn.find("..") == std::string::npos;
}

constexpr DrawingPace::Moment kRestingMenu{.isSoftware = true, .isMenu = true};

TEST(DrawingPaceTest, OnlyASoftwareMenuLeftAloneIsDrawnEverySecondFrame) {
    struct Case {
        const char* what;
        DrawingPace::Moment moment;
        bool rests;
    };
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
    for (int frame = 0; frame < 3; frame++) {
        EXPECT_TRUE(pace.IsDrawn(pressed, kFrame)) << "each frame of the press itself";
    }
    EXPECT_EQ(Pace(pace, kRestingMenu, 40), std::string(40, 'x'));
    Pace(pace, kRestingMenu, 10);
    EXPECT_TRUE(Alternates(Pace(pace, kRestingMenu, 20))) << "then at rest again";
}

}  // namespace

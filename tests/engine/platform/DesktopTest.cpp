#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Window.h"

namespace {

/// A window of SDL's offscreen driver, which needs no display and takes the whole of its own as a full screen.
class DesktopTest : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    static void PressF11() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    static Vec2 WindowSize() {
        const Window::Size size = Window::PixelSize();
        return Vec2(size.width, size.height);
    }
};

// The frame that follows the poll in which F11 was read is laid out for the window's new shape, both ways.
TEST_F(DesktopTest, TheScreenTakesTheWindowsNewSizeInThePollThatReadF11) {
    Desktop desktop("Tread & Wing", {1280, 720, false});
    desktop.Poll();
    const Vec2 windowed = WindowSize();  // as much of 1280x720 as the display takes
    ASSERT_EQ(Screen::Size(), windowed);
    PressF11();
    desktop.Poll();
    ASSERT_NE(WindowSize(), windowed);
    EXPECT_EQ(Screen::Size(), WindowSize());
    EXPECT_TRUE(Screen::Mode().fullScreen);
    PressF11();
    desktop.Poll();
    EXPECT_EQ(Screen::Size(), WindowSize());
    EXPECT_FALSE(Screen::Mode().fullScreen);
}

}  // namespace

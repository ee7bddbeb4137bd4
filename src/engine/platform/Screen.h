#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

/// A size in pixels and whether it fills the display.
struct ScreenMode {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;

    /// Reads a window's size, such as "1280x720". Throws for anything else.
    static ScreenMode Parse(std::string_view size);

    bool operator==(const ScreenMode&) const = default;
};

/// The surface that the game is drawn on. Plain state: the window applies requests and reports what came of them.
class Screen {
public:
    static int Width() { return Mode().width; }
    static int Height() { return Mode().height; }
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static float Aspect() { return Size().x / Size().y; }
    static const ScreenMode& Mode();

    /// Asks the window for another mode. With no window nothing comes of it.
    static void SetResolution(int width, int height, bool fullScreen);

    // For the window, and for tests and tools that stand in for one.
    static std::optional<ScreenMode> TakeRequest();
    static void SetMode(const ScreenMode& mode);
};

#pragma once

#include <span>
#include <string>

/// The one window, and the graphics context that goes with it.
class Window {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    /// Opens a resizable window, no larger than fits on its display, whose system events tell when it is wholly
    /// covered. Throws, naming the cause, when there is no display or no OpenGL ES 3.
    static void Open(const std::string& title, int width, int height, bool fullScreen);

    /// Makes sure of a graphics context; needs no display. Does nothing when there is one already.
    static void OpenOffscreen();

    static void Close();

    /// Whether a window is on the screen.
    static bool IsOpen();
    static bool HasContext();

    // These do nothing, or give zero, without a window. The sizes are what the display reports, not what was last
    // asked for: a window manager may refuse a request, and without one nobody grants a full screen.
    static Size PointSize();  // in the units of pointer positions
    static Size PixelSize();  // of the drawable
    /// A window larger than the room that its display leaves it, frame and all, is made as large as fits, of the same
    /// shape.
    static void Resize(int width, int height);
    /// Once a frame: where the window was fitted before its manager told the frame round it, fits it again with the
    /// frame once told, for a little while. Asks the display nothing otherwise.
    static void KeepFitting();
    static void SetFullScreen(bool fullScreen);
    static void Present();

    /// A part of the picture drawn, in pixels from its bottom left.
    struct Part {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    /// Whether `PresentParts` shows the parts alone: the window then goes on showing the rest as it showed it, and
    /// the hidden buffer keeps all that was drawn into it, where a swap may leave it with anything.
    static bool PresentsParts();
    /// Shows these parts of the picture drawn where the window `PresentsParts`, and all of it otherwise.
    static void PresentParts(std::span<const Part> parts);

    /// The largest size of the wanted one's shape that lies within the room; the wanted size where it fits, or where
    /// the room is not known.
    static Size FitInside(Size wanted, Size room);
};

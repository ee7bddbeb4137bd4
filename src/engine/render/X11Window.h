#pragma once

#include <optional>

struct SDL_Window;
struct SDL_SysWMmsg;

/// What SDL keeps to itself about a window on an X display: where the window really is, and whether a window manager
/// is there to grant a full screen. SDL assumes that its requests are granted and reports that as the window's size.
/// Kept apart from the rest because the X headers claim common names.
namespace X11Window {

/// A place on the display, in pixels from its top left.
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Where the window is now, asked of the display; empty when it is not on an X display. The position is on the display
/// only for a window that no manager looks after.
std::optional<Place> PlaceOf(SDL_Window* window);

/// Whether the window is on an X display with no window manager running.
bool IsUnmanaged(SDL_Window* window);

/// The widths of the frame that a window manager puts round the window.
struct Frame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// The window's frame, as its manager has told it by now; empty while it has not. A manager may tell it a moment after
/// the window is shown, or after it leaves the full screen, where it had none: with `drawn`, a frame of no width counts
/// as not told yet. A window that no manager looks after has none. Each call asks the display without waiting; the
/// window asks again on each frame, for a while, until the frame is told (`Window::KeepFitting`).
std::optional<Frame> FrameOf(SDL_Window* window, bool drawn = false);

/// Asks the display to tell when the window comes to be wholly covered by others and when it shows again, which SDL
/// does not ask for, and has SDL pass those notices on as system events.
void WatchCover(SDL_Window* window);

/// Ends the game at once, and quietly, when the X display goes or closes the window by force.
void EndWithDisplay();

/// Whether the window is wholly covered now, where the system event tells it; empty for any other event.
std::optional<bool> CoverIn(const SDL_SysWMmsg& message);

/// Moves the window so that its frame's top left, or its own where it has none, is there.
void MoveFrameTo(SDL_Window* window, int x, int y);

/// Moves and sizes the window at once. Only a window that no manager looks after is sure to go there.
void MoveTo(SDL_Window* window, const Place& place);

/// Whether the window's graphics context can copy a part of its hidden buffer to the window alone, which then goes on
/// showing the rest as it was, and leaves the hidden buffer as it is: where it draws through the display's own GL, and
/// that offers such a copy (`GLX_MESA_copy_sub_buffer`). Asks the context that is current.
bool CanShowParts(SDL_Window* window);

/// Copies that part of the hidden buffer, in pixels from its bottom left, to the window; only where it `CanShowParts`.
void ShowPart(int x, int y, int width, int height);

}  // namespace X11Window

#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/render/X11Window.h"

namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool onScreen = false;
bool showsParts = false;    // of its hidden buffer, alone
X11Window::Place windowed;  // where a window that no manager looks after goes back to from the full screen
std::optional<Window::Size> windowedSize;  // what a window opened full screen was asked to be, until it leaves it

/// A fit made before the window manager told the window's frame, to be made again once it does.
struct PendingFit {
    Window::Size wanted;
    bool drawn = false;  // whether only a frame of some width counts
    Uint64 until = 0;    // after this tick a manager that has not told it is taken to give none
};
std::optional<PendingFit> pendingFit;
constexpr Uint64 kFrameWaitMs = 2000;

[[noreturn]] void Fail(const std::string& what) {
    const std::string cause = SDL_GetError();
    Window::Close();
    throw std::runtime_error(what + ": " + cause);
}

void StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("cannot open the display");
    }
}

/// With no display, SDL falls back on a driver that shows nothing.
bool HasNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted);
}

bool IsFullScreen() {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

/// The whole display that the window is on.
X11Window::Place DisplayPlace() {
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &bounds);
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

/// A window of that size in the middle of its display.
X11Window::Place Centred(int width, int height) {
    const X11Window::Place display = DisplayPlace();
    return {display.x + (display.width - width) / 2, display.y + (display.height - height) / 2, width, height};
}

/// The window's size as the X display has it, where it is on one. There its units are pixels.
std::optional<Window::Size> SizeOnX() {
    const std::optional<X11Window::Place> place = X11Window::PlaceOf(window);
    if (!place) {
        return std::nullopt;
    }
    return Window::Size{place->width, place->height};
}

/// The work area of the window's display that panels and docks leave.
X11Window::Place WorkArea() {
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable);
    return {usable.x, usable.y, usable.w, usable.h};
}

/// Gives the window the wanted size, or where it and the frame that a window manager puts round it are larger than
/// the work area, as large as fits, in the middle of the work area: neither its title bar nor an edge of the picture
/// then lies off the display. Answers the size given.
Window::Size SizeOnDisplay(Window::Size wanted, const X11Window::Frame& frame) {
    const X11Window::Place area = WorkArea();
    const Window::Size room{area.width - frame.left - frame.right, area.height - frame.top - frame.bottom};
    const Window::Size fitted = Window::FitInside(wanted, room);
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    if (!IsFullScreen() && (fitted.width != wanted.width || fitted.height != wanted.height)) {
        X11Window::MoveFrameTo(window, area.x + (room.width - fitted.width) / 2,
                               area.y + (room.height - fitted.height) / 2);
    }
    return fitted;
}

/// Fits the window with its frame where the manager has told it already, and otherwise as if it had none for now and
/// again on a later frame, once it is told: nothing waits for the manager.
Window::Size Fit(Window::Size wanted, bool drawn) {
    const std::optional<X11Window::Frame> frame = X11Window::FrameOf(window, drawn);
    pendingFit.reset();
    if (!frame) {
        pendingFit = PendingFit{wanted, drawn, SDL_GetTicks64() + kFrameWaitMs};
    }
    return SizeOnDisplay(wanted, frame.value_or(X11Window::Frame{}));
}

/// Opens the window and its context with a stencil of `stencilBits` beside the depths; false where the display offers
/// no such picture, with nothing left open.
bool TryCreate(const std::string& title, int width, int height, Uint32 flags, int stencilBits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencilBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (window == nullptr) {
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    return true;
}

void Create(const std::string& title, int width, int height, Uint32 flags) {
    // With a stencil beside them the window's depths lie as a picture's of its own may, which can then be copied in;
    // where the display offers none, the window opens without, and a kept picture's depths are then drawn anew.
    if (!TryCreate(title, width, height, flags, kStencilBits) && !TryCreate(title, width, height, flags, 0)) {
        Fail("cannot open a window that draws with OpenGL ES 3");
    }
    // Runs before the driver's own exit handlers, so that statics destroyed after them leave the driver alone.
    std::atexit(Window::Close);
}

}  // namespace

void Window::Open(const std::string& title, int width, int height, bool fullScreen) {
    // Without a runtime folder there is no Wayland, and asking for it only prints a confusing complaint.
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    }
    StartVideo();
    if (HasNoDisplay()) {
        throw std::runtime_error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY names one that answers");
    }
    Create(title, width, height, SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    // A manager frames a window opened full screen only as it leaves the full screen, and it is fitted then.
    const X11Window::Place area = WorkArea();
    const Size size = fullScreen ? FitInside({width, height}, {area.width, area.height}) : Fit({width, height}, false);
    windowed = Centred(size.width, size.height);
    if (fullScreen) {
        windowedSize = Size{width, height};
    }
    if (fullScreen && X11Window::IsUnmanaged(window)) {
        X11Window::MoveTo(window, DisplayPlace());
    }
    SDL_GL_SetSwapInterval(0);  // the game paces its own frames
    showsParts = X11Window::CanShowParts(window);
    X11Window::WatchCover(window);
    X11Window::EndWithDisplay();
    onScreen = true;
}

void Window::OpenOffscreen() {
    if (HasContext()) {
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    Create("", 1, 1, SDL_WINDOW_HIDDEN);
}

void Window::Close() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    context = nullptr;
    window = nullptr;
    onScreen = false;
    showsParts = false;
}

bool Window::IsOpen() {
    return onScreen;
}

bool Window::HasContext() {
    return context != nullptr;
}

Window::Size Window::PointSize() {
    Size size;
    if (!onScreen) {
        return size;
    }
    if (const std::optional<Size> onX = SizeOnX()) {
        return *onX;
    }
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

Window::Size Window::PixelSize() {
    Size size;
    if (!onScreen) {
        return size;
    }
    if (const std::optional<Size> onX = SizeOnX()) {
        return *onX;
    }
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void Window::Resize(int width, int height) {
    if (onScreen) {
        Fit({width, height}, false);
    }
}

void Window::KeepFitting() {
    if (!onScreen || !pendingFit) {
        return;
    }
    if (IsFullScreen()) {
        pendingFit.reset();
        return;
    }
    // The frame is asked for before the deadline is looked at: a start that took longer than it still asks once.
    if (const std::optional<X11Window::Frame> frame = X11Window::FrameOf(window, pendingFit->drawn)) {
        SizeOnDisplay(std::exchange(pendingFit, std::nullopt)->wanted, *frame);
    } else if (SDL_GetTicks64() > pendingFit->until) {
        pendingFit.reset();
    }
}

Window::Size Window::FitInside(Size wanted, Size room) {
    if (room.width <= 0 || room.height <= 0 || (wanted.width <= room.width && wanted.height <= room.height)) {
        return wanted;
    }
    const double scale =
        std::min(static_cast<double>(room.width) / wanted.width, static_cast<double>(room.height) / wanted.height);
    return {static_cast<int>(wanted.width * scale), static_cast<int>(wanted.height * scale)};
}

void Window::SetFullScreen(bool fullScreen) {
    if (!onScreen || IsFullScreen() == fullScreen) {
        return;
    }
    pendingFit.reset();
    const bool unmanaged = X11Window::IsUnmanaged(window);
    if (unmanaged && fullScreen) {
        windowed = X11Window::PlaceOf(window).value_or(windowed);
    }
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A full screen is the window manager's to grant. Without one, SDL believes it has the display's size while the
    // window stays as it was, so the window is placed over the display by hand, and back again.
    if (unmanaged) {
        X11Window::MoveTo(window, fullScreen ? DisplayPlace() : windowed);
    } else if (!fullScreen && windowedSize) {
        Fit(*std::exchange(windowedSize, std::nullopt), true);
    }
}

void Window::Present() {
    if (onScreen) {
        SDL_GL_SwapWindow(window);
    }
}

bool Window::PresentsParts() {
    return onScreen && showsParts;
}

void Window::PresentParts(std::span<const Part> parts) {
    if (!PresentsParts()) {
        Present();
        return;
    }
    for (const Part& part : parts) {
        X11Window::ShowPart(part.x, part.y, part.width, part.height);
    }
}

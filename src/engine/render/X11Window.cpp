#include "engine/render/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace {

struct Handles {
    Display* display = nullptr;
    ::Window window = 0;
};

std::optional<Handles> HandlesOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return Handles{info.info.x11.display, info.info.x11.window};
}

/// The display's own GL, as far as a part of the hidden buffer is shown with it. Looked up again with each window, as
/// the library may be let go with the last one.
struct Glx {
    using CurrentDisplay = Display* (*)();
    using CurrentDrawable = XID (*)();
    using Extensions = const char* (*)(Display*, int);
    using CopyPart = void (*)(Display*, XID, int, int, int, int);

    CurrentDisplay currentDisplay = nullptr;
    CurrentDrawable currentDrawable = nullptr;
    Extensions extensions = nullptr;
    CopyPart copyPart = nullptr;

    static Glx LookedUp() {
        return {
            reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay")),
            reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable")),
            reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString")),
            reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA")),
        };
    }

    bool IsComplete() const {
        return currentDisplay != nullptr && currentDrawable != nullptr && extensions != nullptr && copyPart != nullptr;
    }
};

Glx glx;  // of the window that was last asked whether it can show parts

bool NamesExtension(std::string_view extensions, std::string_view name) {
    for (size_t start = 0; start < extensions.size();) {
        const size_t end = std::min(extensions.find(' ', start), extensions.size());
        if (extensions.substr(start, end - start) == name) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

/// Xlib ends the program itself when the display goes, or closes the window by force, but first runs the exit
/// handlers, and closing the window there waits for ever on the display that has gone: a core stayed busy and the save
/// stayed held, so that the next start was refused. All that was played is saved at the end of every frame, so the
/// game ends at once.
[[noreturn]] int EndAtOnce(Display* /*display*/) {
    Log::Info("the window was closed by its display: the game ends");
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

/// The window that a property of type WINDOW names, or 0. A window that has gone away reads as 0, not as a fatal error.
::Window NamedWindow(Display* display, ::Window holder, Atom property) {
    XSync(display, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(display, holder, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        named = *reinterpret_cast<::Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    return named;
}

/// The four widths of a window's frame, when its manager has told them.
std::optional<X11Window::Frame> ToldFrame(Display* display, ::Window window) {
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<X11Window::Frame> frame;
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_CARDINAL && format == 32 && count == 4) {
        const auto* widths = reinterpret_cast<const long*>(data);
        frame = X11Window::Frame{static_cast<int>(widths[0]), static_cast<int>(widths[1]), static_cast<int>(widths[2]),
                                 static_cast<int>(widths[3])};
    }
    if (data != nullptr) {
        XFree(data);
    }
    return frame;
}

}  // namespace

namespace X11Window {

std::optional<Place> PlaceOf(SDL_Window* window) {
    const std::optional<Handles> handles = HandlesOf(window);
    if (!handles) {
        return std::nullopt;
    }
    // One request. The position is the window's within its parent, which is the display's root where no manager
    // has framed it.
    ::Window root = 0;
    Place place;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (XGetGeometry(handles->display, handles->window, &root, &place.x, &place.y, &width, &height, &border, &depth) ==
        0) {
        return std::nullopt;
    }
    place.width = static_cast<int>(width);
    place.height = static_cast<int>(height);
    return place;
}

bool IsUnmanaged(SDL_Window* window) {
    const std::optional<Handles> handles = HandlesOf(window);
    if (!handles) {
        return false;
    }
    // A running manager names a window of its own on the root, and that window names itself.
    const Atom check = XInternAtom(handles->display, "_NET_SUPPORTING_WM_CHECK", False);
    const ::Window root = DefaultRootWindow(handles->display);
    const ::Window manager = NamedWindow(handles->display, root, check);
    return manager == 0 || NamedWindow(handles->display, manager, check) != manager;
}

std::optional<Frame> FrameOf(SDL_Window* window, bool drawn) {
    const std::optional<Handles> handles = HandlesOf(window);
    if (!handles || IsUnmanaged(window)) {
        return Frame{};
    }
    const std::optional<Frame> frame = ToldFrame(handles->display, handles->window);
    if (frame && (!drawn || frame->left + frame->right + frame->top + frame->bottom > 0)) {
        return frame;
    }
    return std::nullopt;
}

void WatchCover(SDL_Window* window) {
    const std::optional<Handles> handles = HandlesOf(window);
    if (!handles) {
        return;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(handles->display, handles->window, &attributes) == 0) {
        return;
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    XSelectInput(handles->display, handles->window, attributes.your_event_mask | VisibilityChangeMask);
    XFlush(handles->display);
}

void EndWithDisplay() {
    XSetIOErrorHandler(EndAtOnce);
}

std::optional<bool> CoverIn(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != VisibilityNotify) {
        return std::nullopt;
    }
    return message.msg.x11.event.xvisibility.state == VisibilityFullyObscured;
}

void MoveFrameTo(SDL_Window* window, int x, int y) {
    // A manager places a window's frame where the window asks to be, unless the window gives another gravity.
    if (const std::optional<Handles> handles = HandlesOf(window)) {
        XMoveWindow(handles->display, handles->window, x, y);
        XFlush(handles->display);
    }
}

void MoveTo(SDL_Window* window, const Place& place) {
    if (const std::optional<Handles> handles = HandlesOf(window)) {
        XMoveResizeWindow(handles->display, handles->window, place.x, place.y, place.width, place.height);
        XRaiseWindow(handles->display, handles->window);
        XFlush(handles->display);
    }
}

bool CanShowParts(SDL_Window* window) {
    const std::optional<Handles> handles = HandlesOf(window);
    glx = Glx::LookedUp();
    if (!handles || !glx.IsComplete()) {
        return false;
    }
    // Through EGL, or a GL of its own, nothing of the display's GL is current for the window.
    Display* display = glx.currentDisplay();
    if (display == nullptr || glx.currentDrawable() != handles->window) {
        return false;
    }
    const char* extensions = glx.extensions(display, DefaultScreen(display));
    return extensions != nullptr && NamesExtension(extensions, "GLX_MESA_copy_sub_buffer");
}

void ShowPart(int x, int y, int width, int height) {
    glx.copyPart(glx.currentDisplay(), glx.currentDrawable(), x, y, width, height);
}

}  // namespace X11Window

/*
 * Carries SDL's events to the rest of the engine: pointer, touch and key events go to Input, focus
 * and pause notices to World, and the window's measured size to Screen. Each Poll first brings
 * text entry and the screen's size up to date and then handles the queued events in order, since
 * positions are converted with the size known at that moment. Flags for minimised, hidden, covered
 * and focused follow the window's events and can be asked for between polls.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/render/X11Window.h"
#include "engine/scene/World.h"

namespace {

/// From the top-left of the window, in its own units, to pixels from the bottom-left.
Vec2 ToScreen(int x, int y) {
    // In a window of 800 by 600 units with a screen of 1600 by 1200 pixels, the point (200, 150)
    // becomes (400, 900). The lower bound of 1 avoids dividing by zero when the window has no
    // size.
    const Window::Size size = Window::PointSize();
    return Vec2(x, size.height - y) * Screen::Size() / Vec2(std::max(size.width, 1), std::max(size.height, 1));
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        Input::InjectPress(ToScreen(event.x, event.y));
    } else {
        Input::InjectRelease();
    }
}

// SDL sends text events only while its text input is active. It is switched only when the two
// sides differ, so calling this on every poll is cheap.
void SyncTextEntry() {
    if (Input::IsTextEntryOn() && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!Input::IsTextEntryOn() && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

/// The keys that edit text make no text event of their own.
void TypeEditingKey(std::optional<Key> key, bool withControl) {
    if (key == Key::Backspace) {
        Input::InjectText("\b");
    } else if (key == Key::Return) {
        Input::InjectText("\n");
    } else if (key == Key::V && withControl) {
        // SDL allocates this string for the caller, who has to give it back with SDL_free.
        char* pasted = SDL_GetClipboardText();
        Input::InjectText(pasted);
        SDL_free(pasted);
    }
}

}  // namespace

void Desktop::ShowError(const std::string& title, const std::string& message) {
    // With no parent window the box doesn't depend on a Desktop, so it can also tell why one could
    // not be made.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Desktop::Desktop(const std::string& title, const ScreenMode& mode) : fullScreen(mode.fullScreen) {
    // Otherwise SDL would also report touches as mouse events, and each touch would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Window::Open(title, mode.width, mode.height, mode.fullScreen);
    Application::SetBrowser([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    // Gives Screen the window's real size before the first poll.
    SyncScreen();
}

Desktop::~Desktop() {
    // The browser hook is global and would outlast this object.
    Application::SetBrowser(nullptr);
}

void Desktop::Poll() {
    SyncTextEntry();
    // Takes in what the window's system has sent before SyncScreen measures the window, so that
    // the events handled below are converted with a current size.
    SDL_PumpEvents();
    SyncScreen();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
}

void Desktop::SyncScreen() {
    // A request is only a wish. Screen is told afterwards what the window measures, which can
    // differ from what was asked for.
    if (const std::optional<ScreenMode> request = Screen::TakeRequest()) {
        SetFullScreen(request->fullScreen);
        Window::Resize(request->width, request->height);
        Graphics::ShowWindowAgain();
    }
    Window::KeepFitting();
    ReadScreenSize();
}

void Desktop::ReadScreenSize() const {
    const Window::Size size = Window::PixelSize();
    Screen::SetMode({size.width, size.height, fullScreen});
}

void Desktop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            // Exposed, resized, shown, focused: whatever the window's system tells may have spoilt its picture, which
            // is shown again at once.
            Graphics::ShowWindowAgain();
            HandleWindow(event.window);
            break;
        case SDL_SYSWMEVENT:
            // A message that says nothing about covering leaves the flag as it was.
            SetCovered(X11Window::CoverIn(*event.syswm.msg).value_or(covered));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            Input::InjectMove(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            // preciseY keeps the fractions of a step that smooth wheels and touchpads report.
            Input::InjectWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

void Desktop::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            World::NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            // The releases of keys and fingers still held may go to another window, so they are
            // let go here. With the map cleared, later events of those fingers find no entry and
            // are ignored.
            Input::InjectReleaseAll();
            touchIdOfFinger.clear();
            World::NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SHOWN:
            hidden = event.event == SDL_WINDOWEVENT_HIDDEN;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The frame that follows is laid out for the new shape, and what comes after in this poll lands on it.
            ReadScreenSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            // Maximising counts as coming back too: of the three events, only minimising sets the
            // flag.
            SetMinimized(event.event == SDL_WINDOWEVENT_MINIMIZED);
            break;
        default:
            break;
    }
}

void Desktop::HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const SDL_Scancode code = event.keysym.scancode;
    // SDL has a separate name for the keypad's Enter, so it is mapped to Return by hand.
    const std::optional<Key> key = code == SDL_SCANCODE_KP_ENTER ? Key::Return : KeyFromName(SDL_GetScancodeName(code));
    // Comes before the check for repeats, so that holding Backspace goes on deleting, while
    // InjectKey hears of one press only.
    if (down && Input::IsTextEntryOn()) {
        TypeEditingKey(key, (event.keysym.mod & KMOD_CTRL) != 0);
    }
    if (event.repeat) {
        return;
    }
    if (key) {
        Input::InjectKey(*key, down);
    } else if (down && code == SDL_SCANCODE_F11) {
        SetFullScreen(!fullScreen);
        // Measured at once, so that positions later in the same poll are converted for the new
        // size.
        ReadScreenSize();
    }
}

void Desktop::HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives touches as fractions of the window from its top-left: (0.25, 0.25) on 1600 by 1200
    // pixels becomes (400, 900).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
        int id = 0;
        // Takes the lowest number not in use: with fingers 0 and 2 down, the next one gets 1.
        // Numbers stay small, whatever SDL calls its fingers.
        while (std::ranges::any_of(touchIdOfFinger, [id](const auto& finger) { return finger.second == id; })) {
            ++id;
        }
        touchIdOfFinger[event.fingerId] = id;
        Input::InjectPress(position, id);
    } else if (const auto finger = touchIdOfFinger.find(event.fingerId); finger != touchIdOfFinger.end()) {
        // A lifted finger is first moved to where it left the glass, so the release happens there.
        Input::InjectMove(position, finger->second);
        if (event.type == SDL_FINGERUP) {
            Input::InjectRelease(finger->second);
            touchIdOfFinger.erase(finger);
        }
    }
}

void Desktop::SetMinimized(bool on) {
    // World hears only of changes; maximising a window that was not minimised must not send a
    // second notice to resume.
    if (minimized != on) {
        minimized = on;
        World::NotifyPause(on);
    }
}

void Desktop::SetCovered(bool on) {
    // Only the change from covered to uncovered asks for the picture again, not every message.
    if (covered && !on) {
        Graphics::ShowWindowAgain();
    }
    covered = on;
}

void Desktop::SetFullScreen(bool on) {
    Graphics::ShowWindowAgain();
    fullScreen = on;
    Window::SetFullScreen(on);
}

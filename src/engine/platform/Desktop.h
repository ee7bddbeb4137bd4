#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/platform/Screen.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

/// Joins the platform layer to a real window: its events become input, notices and the screen's size.
class Desktop {
public:
    /// Opens the window. Throws when there is no display.
    Desktop(const std::string& title, const ScreenMode& mode);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Tells the player in a box of its own why the game stops, and waits until it is closed: started from a desktop,
    /// the game has no terminal to say so. Without a display nothing is shown.
    static void ShowError(const std::string& title, const std::string& message);

    /// Call before each frame.
    void Poll();
    bool IsMinimized() const { return minimized; }
    /// Whether any of the window shows: it is neither minimised, nor hidden, nor wholly covered by other windows.
    bool IsSeen() const { return !minimized && !hidden && !covered; }
    /// Whether the window has the keyboard.
    bool HasFocus() const { return focused; }

private:
    void SyncScreen();
    /// What the window has become, for the screen's layout.
    void ReadScreenSize() const;
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void SetMinimized(bool on);
    void SetCovered(bool on);
    void SetFullScreen(bool on);

    bool fullScreen;
    bool minimized = false;
    bool hidden = false;
    bool covered = false;
    bool focused = true;
    std::map<int64_t, int> touchIdOfFinger;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// A key, by its place on the keyboard. Escape is the back key.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Backspace, Tab, Left, Right, Up, Down,
    Count
};
// clang-format on

/// The key called "A", "9", "space", "back" and so on, in either case.
std::optional<Key> KeyFromName(std::string_view name);

/// A finger, or the left mouse button, from the frame it goes down to the frame it comes up.
struct Touch {
    int id = 0;             // 0 is the mouse or the first finger
    Vec2 position{0, 0};    // pixels from the bottom-left corner
    Vec2 delta{0, 0};       // movement since the previous frame
    bool pressed = false;   // went down in this frame
    bool released = false;  // came up in this frame; never in the frame it went down
};

/// What the player is doing in this frame. A press or release is seen in one frame, and in one fixed step too.
class Input {
public:
    static bool KeyHeld(Key key);
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);

    /// The left mouse button, which is also the first touch.
    static bool MouseHeld();
    static bool MousePressed();
    static bool MouseReleased();
    /// Follows the mouse while its button is up too.
    static Vec2 MousePosition();
    /// Notches the wheel turned in this frame; away from the player is positive.
    static float MouseWheel();

    /// Oldest first. A touch is still listed in the frame it is released.
    static const std::vector<Touch>& Touches();
    static int TouchCount();

    /// UTF-8 typed in this frame, with '\b' for a backspace and '\n' for a return.
    static const std::string& TypedText();
    /// A text field turns this on while it has the focus. The system's input method stays out of the way otherwise.
    static void SetTextEntry(bool on);
    static bool IsTextEntryOn();

    // The window, tests and tools feed events in here. They take effect, in order, from the next frame on.
    static void InjectKey(Key key, bool down);
    static void InjectPress(Vec2 position, int touchId = 0);
    static void InjectMove(Vec2 position, int touchId = 0);
    static void InjectRelease(int touchId = 0);
    static void InjectWheel(float notches);
    static void InjectText(std::string text);
    /// Lets go of every key and touch, as when the window loses the focus.
    static void InjectReleaseAll();

    // The engine's frame calls these.
    static void BeginFrame();
    static void EndFixedStep();
    /// In place of BeginFrame while the game stands still. Only releases are kept for its next frame, so that nothing
    /// stays held. Answers whether a touch went down.
    static bool SkipFrame();
    static void Reset();
};

#include "engine/platform/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <map>
#include <variant>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace {

constexpr int kMouseTouch = 0;
// The mouse button is kept as one more key, after the keyboard's.
constexpr size_t kMouseButton = static_cast<size_t>(Key::Count);
using Buttons = std::bitset<kMouseButton + 1>;

struct Edges {
    Buttons pressed;
    Buttons released;

    bool Has(size_t button) const { return pressed[button] || released[button]; }
};

struct KeyEvent {
    Key key;
    bool down;
};
struct PressEvent {
    int id;
    Vec2 position;
};
struct MoveEvent {
    int id;
    Vec2 position;
};
struct ReleaseEvent {
    int id;
};
struct WheelEvent {
    float notches;
};
struct TextEvent {
    std::string text;
};
struct ReleaseAllEvent {};
using Event = std::variant<KeyEvent, PressEvent, MoveEvent, ReleaseEvent, WheelEvent, TextEvent, ReleaseAllEvent>;

struct InputState {
    std::deque<Event> queue;
    Buttons held;
    Edges frameEdges;
    Edges fixedEdges;  // gathered since the last fixed step
    std::vector<Touch> touches;
    Vec2 mousePosition{0, 0};
    float wheel = 0;
    std::string typed;
    bool textEntry = false;
};

InputState state;

const Edges& CurrentEdges() {
    return Time::InFixedStep() ? state.fixedEdges : state.frameEdges;
}

void SetHeld(size_t button, bool down) {
    if (state.held[button] == down) {
        return;
    }
    state.held[button] = down;
    for (Edges* edges : {&state.frameEdges, &state.fixedEdges}) {
        (down ? edges->pressed : edges->released).set(button);
    }
}

Touch* FindTouch(int id) {
    const auto found = std::ranges::find(state.touches, id, &Touch::id);
    return found == state.touches.end() ? nullptr : &*found;
}

// Each Apply answers false when its event must wait for the next frame. A key or a touch changes once a frame,
// so that even the quickest tap is seen held, and is seen to go down where it did.

bool Apply(const KeyEvent& event) {
    const auto button = static_cast<size_t>(event.key);
    if (state.held[button] != event.down && state.frameEdges.Has(button)) {
        return false;
    }
    SetHeld(button, event.down);
    return true;
}

bool Apply(const MoveEvent& event) {
    if (Touch* touch = FindTouch(event.id)) {
        if (touch->pressed || touch->released) {
            return false;
        }
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    if (event.id == kMouseTouch) {
        state.mousePosition = event.position;
    }
    return true;
}

bool Apply(const PressEvent& event) {
    if (FindTouch(event.id)) {
        return Apply(MoveEvent{event.id, event.position});
    }
    state.touches.push_back({.id = event.id, .position = event.position, .pressed = true});
    if (event.id == kMouseTouch) {
        state.mousePosition = event.position;
        SetHeld(kMouseButton, true);
    }
    return true;
}

bool Apply(const ReleaseEvent& event) {
    Touch* touch = FindTouch(event.id);
    if (!touch) {
        return true;
    }
    if (touch->pressed) {
        return false;
    }
    touch->released = true;
    if (event.id == kMouseTouch) {
        SetHeld(kMouseButton, false);
    }
    return true;
}

bool Apply(const WheelEvent& event) {
    state.wheel += event.notches;
    return true;
}

bool Apply(const TextEvent& event) {
    state.typed += event.text;
    return true;
}

bool Apply(const ReleaseAllEvent&) {
    bool done = true;
    for (size_t key = 0; key < kMouseButton; ++key) {
        done &= Apply(KeyEvent{static_cast<Key>(key), false});
    }
    for (const Touch& touch : state.touches) {
        done &= Apply(ReleaseEvent{touch.id});
    }
    return done;
}

bool IsRelease(const Event& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        return !key->down;
    }
    return std::holds_alternative<ReleaseEvent>(event) || std::holds_alternative<ReleaseAllEvent>(event);
}

void ForgetLastFrame() {
    state.frameEdges = {};
    state.wheel = 0;
    state.typed.clear();
    std::erase_if(state.touches, [](const Touch& touch) { return touch.released; });
    for (Touch& touch : state.touches) {
        touch.pressed = false;
        touch.delta = Vec2(0, 0);
    }
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    static const std::map<std::string, Key> kNamedKeys = {
        {"space", Key::Space}, {"return", Key::Return},       {"escape", Key::Escape}, {"back", Key::Escape},
        {"tab", Key::Tab},     {"backspace", Key::Backspace}, {"left", Key::Left},     {"right", Key::Right},
        {"up", Key::Up},       {"down", Key::Down},
    };
    const std::string lower = ToLower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        return static_cast<Key>(static_cast<int>(Key::A) + lower[0] - 'a');
    }
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + lower[0] - '0');
    }
    const auto found = kNamedKeys.find(lower);
    return found == kNamedKeys.end() ? std::nullopt : std::optional(found->second);
}

bool Input::KeyHeld(Key key) {
    return state.held[static_cast<size_t>(key)];
}

bool Input::KeyPressed(Key key) {
    return CurrentEdges().pressed[static_cast<size_t>(key)];
}

bool Input::KeyReleased(Key key) {
    return CurrentEdges().released[static_cast<size_t>(key)];
}

bool Input::MouseHeld() {
    return state.held[kMouseButton];
}

bool Input::MousePressed() {
    return CurrentEdges().pressed[kMouseButton];
}

bool Input::MouseReleased() {
    return CurrentEdges().released[kMouseButton];
}

Vec2 Input::MousePosition() {
    return state.mousePosition;
}

float Input::MouseWheel() {
    return state.wheel;
}

const std::vector<Touch>& Input::Touches() {
    return state.touches;
}

int Input::TouchCount() {
    return static_cast<int>(state.touches.size());
}

const std::string& Input::TypedText() {
    return state.typed;
}

void Input::SetTextEntry(bool on) {
    state.textEntry = on;
}

bool Input::IsTextEntryOn() {
    return state.textEntry;
}

void Input::InjectKey(Key key, bool down) {
    state.queue.emplace_back(KeyEvent{key, down});
}

void Input::InjectPress(Vec2 position, int touchId) {
    state.queue.emplace_back(PressEvent{touchId, position});
}

void Input::InjectMove(Vec2 position, int touchId) {
    state.queue.emplace_back(MoveEvent{touchId, position});
}

void Input::InjectRelease(int touchId) {
    state.queue.emplace_back(ReleaseEvent{touchId});
}

void Input::InjectWheel(float notches) {
    state.queue.emplace_back(WheelEvent{notches});
}

void Input::InjectText(std::string text) {
    state.queue.emplace_back(TextEvent{std::move(text)});
}

void Input::InjectReleaseAll() {
    state.queue.emplace_back(ReleaseAllEvent{});
}

void Input::BeginFrame() {
    ForgetLastFrame();
    // What was pressed on the pause menu must not reach the first fixed step after it.
    if (Time::Scale() == 0) {
        state.fixedEdges = {};
    }
    while (!state.queue.empty() && std::visit([](const auto& event) { return Apply(event); }, state.queue.front())) {
        state.queue.pop_front();
    }
}

bool Input::SkipFrame() {
    const bool wasTouched =
        std::ranges::any_of(state.queue, [](const Event& event) { return std::holds_alternative<PressEvent>(event); });
    std::erase_if(state.queue, [](const Event& event) { return !IsRelease(event); });
    return wasTouched;
}

void Input::EndFixedStep() {
    state.fixedEdges = {};
}

void Input::Reset() {
    state = {};
}

/*
 * Turns what is wanted in a frame into input events by comparing it with what was held in the
 * frame before. Requests only fill in `wanted`, and nothing reaches the game until Apply.
 */
#include "playtest/bot/Hands.h"

#include <utility>

#include "engine/ui/UiProbe.h"

namespace {

void SetKey(Key key, bool wasDown, bool isDown) {
    if (wasDown != isDown) {
        Input::InjectKey(key, isDown);
    }
}

}  // namespace

Hands::~Hands() {
    // Wanting nothing makes Apply release whatever is still down.
    wanted = {};
    Apply();
}

bool Hands::Tap(Object& object) {
    const std::optional<Rect> rect = object.IsShown() ? UiProbe::ScreenRect(object) : std::nullopt;
    // With the pointer still down, ApplyPointer would send a move and not a new press.
    if (held.pointer || !rect || !UiProbe::Reaches(rect->Center(), object)) {
        return false;
    }
    Touch(rect->Center());
    return true;
}

void Hands::Apply() {
    SetKey(Key::A, held.way == Way::Left, wanted.way == Way::Left);
    SetKey(Key::D, held.way == Way::Right, wanted.way == Way::Right);
    SetKey(Key::J, held.isShooting, wanted.isShooting);
    SetKey(Key::Escape, held.isOnBack, wanted.isOnBack);
    ApplyPointer();
    // Clearing `wanted` means that whatever is not asked for again is released by the next Apply.
    held = std::exchange(wanted, {});
}

void Hands::ApplyPointer() const {
    if (wanted.pointer && held.pointer) {
        Input::InjectMove(*wanted.pointer);
    } else if (wanted.pointer) {
        Input::InjectPress(*wanted.pointer);
    } else if (held.pointer) {
        Input::InjectRelease();
    }
}

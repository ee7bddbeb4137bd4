/*
 * Registers Dial's fields and calls by name, and turns Fire into a line of text for Note.
 */
#include "tests/engine/animation/Dial.h"

#include <fmt/core.h>

#include "engine/reflect/Register.h"

REGISTER(Dial, Component, FIELDS(level, color, label), CALLS(Note, Fire, HideOwner));

void Dial::Fire(int type, float delay) {
    Note(fmt::format("fire {} {}", type, delay));
}

void Dial::OnEnable() {
    if (onEnable) {
        onEnable();
    }
}

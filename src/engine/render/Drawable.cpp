/*
 * Enters each drawable in one shared roll when it is constructed and blanks its entry when it is
 * destroyed, so that all can be walked in order of creation.
 */
#include "engine/render/Drawable.h"

#include "engine/reflect/Register.h"
#include "engine/render/DrawList.h"

REGISTER(Drawable, Component, FIELDS(sortingOrder));

namespace {

/// Keeps the order of creation, which settles ties in the drawing order.
struct Roll {
    std::vector<Drawable*> entries;
    size_t gaps = 0;
};

Roll& TheRoll() {
    // Never destroyed, because objects may outlive other statics.
    static Roll* roll = new Roll();
    return *roll;
}

}  // namespace

Drawable::Drawable() {
    Roll& roll = TheRoll();
    slot = roll.entries.size();
    roll.entries.push_back(this);
}

Drawable::~Drawable() {
    Roll& roll = TheRoll();
    roll.entries[slot] = nullptr;
    // Closes the gaps once more than half the entries are null: of 5, at the third loss, as 3 * 2
    // > 5. Entries behind a gap move up, so each slot is set anew.
    if (++roll.gaps * 2 > roll.entries.size()) {
        std::erase(roll.entries, nullptr);
        roll.gaps = 0;
        for (size_t i = 0; i < roll.entries.size(); i++) {
            roll.entries[i]->slot = i;
        }
    }
}

int Drawable::RenderQueue() const {
    return DrawList::kDefaultRenderQueue;
}

int Drawable::DrawLayer() const {
    const Object* object = &Owner();
    while (object->Layer() == 0 && object->Parent()) {
        object = object->Parent().Pointer();
    }
    return object->Layer();
}

const std::vector<Drawable*>& Drawable::All() {
    return TheRoll().entries;
}

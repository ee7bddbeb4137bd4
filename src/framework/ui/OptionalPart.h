#pragma once

#include "engine/scene/Component.h"

/// Shows or hides a part of a widget that content may have left out.
inline void SetActiveIfAny(Ref<Object> part, bool isActive) {
    if (part) {
        part->SetActive(isActive);
    }
}

template <std::derived_from<Component> T>
void SetActiveIfAny(Ref<T> part, bool isActive) {
    if (part) {
        part->Owner().SetActive(isActive);
    }
}

/// Shows or hides each of the parts that is there.
inline void SetActiveIfAny(const List<Ref<Object>>& parts, bool isActive) {
    for (const Ref<Object>& part : parts) {
        SetActiveIfAny(part, isActive);
    }
}

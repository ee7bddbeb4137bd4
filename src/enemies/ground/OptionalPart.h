#pragma once

#include "engine/scene/Object.h"

/// Shows or hides a part that a template may leave out.
inline void ShowIfSet(const Ref<Object>& part, bool isShown = true) {
    if (part) {
        part->SetActive(isShown);
    }
}

#pragma once

#include "engine/scene/Object.h"

/// Shows or hides a model's optional parts; empty entries are skipped.
inline void SetAllActive(const List<Ref<Object>>& parts, bool isActive) {
    for (const Ref<Object>& part : parts) {
        if (part) {
            part->SetActive(isActive);
        }
    }
}

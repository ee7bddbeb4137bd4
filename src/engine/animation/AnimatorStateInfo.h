#pragma once

#include <string>
#include <string_view>

/// What an animator is playing at one moment.
struct AnimatorStateInfo {
    std::string name;
    float length = 0;          // seconds, at speed 1
    float normalizedTime = 0;  // 1 at the clip's end; it keeps growing, whether the clip loops or not

    bool IsName(std::string_view stateName) const { return name == stateName; }

    /// Whether the clip has played through once.
    bool HasEnded() const { return normalizedTime >= 1; }
    bool HasEnded(std::string_view stateName) const { return IsName(stateName) && HasEnded(); }
};

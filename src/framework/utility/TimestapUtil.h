#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

/// Texts for a moment given as whole seconds since the start of 1970, local time. A text that is no such number
/// gives an empty text.
class TimestapUtil {
public:
    /// "3月5日 14时07分".
    static std::string GetTime(std::string_view seconds);
    /// How long ago, from "1秒前" to "3个月前".
    static std::string DateStringFromNow(std::string_view seconds);

    static std::optional<DateTime> MomentOf(std::string_view seconds);
};

#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

/// Stored time stamps, and the time that has passed since.
class WTimeManager {
public:
    static void SaveTime(std::string_view key, DateTime time);

    /// The zero date if there is none.
    static DateTime GetTime(std::string_view key);

    static TimeSpan GetReduceTime(DateTime time1, DateTime time2) { return time2 - time1; }
    static TimeSpan GetReduceTime(std::string_view key) { return DateTime::Now() - GetTime(key); }

    /// "1:5:9"; whole days are counted in the hours, as "26:5:9" for a day and two hours.
    static std::string GetReduceTimeFormat(TimeSpan span);
    static std::string GetReduceTimeFormat(std::string_view key) { return GetReduceTimeFormat(GetReduceTime(key)); }
};

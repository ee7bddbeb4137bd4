#include "state/storage/WTimeManager.h"

#include <algorithm>

#include "state/storage/SaveDataManager.h"

void WTimeManager::SaveTime(std::string_view key, DateTime time) {
    SaveDataManager::SaveData(key, time);
}

DateTime WTimeManager::GetTime(std::string_view key) {
    return SaveDataManager::ReadData<DateTime>(key);
}

std::string WTimeManager::GetReduceTimeFormat(TimeSpan span) {
    // A start later than now (the clock was set back, or summer time ended) has not begun to count.
    span = std::max(span, TimeSpan());
    // Whole days count in the hours: a partner had twelve days ago would read as had that morning.
    const int64_t hours = span.Days() * int64_t{24} + span.Hours();
    return fmt::format("{}:{}:{}", hours, span.Minutes(), span.Seconds());
}

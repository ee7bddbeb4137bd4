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
    return fmt::format("{}:{}:{}", span.Hours(), span.Minutes(), span.Seconds());
}

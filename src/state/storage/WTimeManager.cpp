#include "state/storage/WTimeManager.h"

#include "state/storage/SaveDataManager.h"

void WTimeManager::SaveTime(std::string_view key, DateTime time) {
    SaveDataManager::SaveData(key, time);
}

DateTime WTimeManager::GetTime(std::string_view key) {
    return SaveDataManager::ReadData<DateTime>(key);
}

std::string WTimeManager::GetReduceTimeFormat(TimeSpan span) {
    return fmt::format("{}:{}:{}", span.Hours(), span.Minutes(), span.Seconds());
}

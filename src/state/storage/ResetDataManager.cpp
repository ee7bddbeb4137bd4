/*
 * Compares today's day of the year with the saved one and, when they differ, records today and
 * clears the video gift flag. This happens whenever the component is created, and repeated calls
 * on the same day change nothing.
 */
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "state/storage/RecordKey.h"
#include "state/storage/SaveDataManager.h"

/// Clears the daily flags at the first start of a new day.
class ResetDataManager : public Component {
public:
    static void ResetData() {
        const int today = DateTime::Now().DayOfYear();
        // Tests for a different day, not a larger number, so the step from 365 to 1 at new year
        // also resets.
        if (SaveDataManager::ReadData<int>(RecordKey::ResetDataDay) != today) {
            SaveDataManager::SaveData(RecordKey::ResetDataDay, today);
            SaveDataManager::SaveData(RecordKey::IsGetVideoGift, false);
        }
    }

private:
    void OnCreate() override { ResetData(); }
};

REGISTER(ResetDataManager, Component, CALLS(ResetData));

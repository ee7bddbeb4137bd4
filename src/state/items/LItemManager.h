#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/List.h"
#include "framework/base/LGameEventDispatcher.h"
#include "services/log/LogData.h"
#include "state/items/LItem.h"

/// An item's count has changed.
struct LItemCountChangeEvent : LGameEvent {
    static constexpr const char* kTag = "LItemCountChangeEvent";

    LItemCountChangeEvent(int itemId, int nums, const std::optional<LogData>& logData)
        : LGameEvent(kTag), itemId(itemId), isConsume(nums < 0), nums(nums), mLogData(logData) {}

    int itemId;
    bool isConsume;
    int nums;  // the signed change
    std::optional<LogData> mLogData;
};

/// An item's level has been set.
struct LItemUpgradeEvent : LGameEvent {
    static constexpr const char* kTag = "LItemUpgradeEvent";

    explicit LItemUpgradeEvent(int itemId) : LGameEvent(kTag), itemId(itemId) {}

    int itemId;
};

/// The item store. It is empty until LoadConfig; after that every change is stored and announced at once.
class LItemManager {
public:
    static LItemManager& Instance();

    void LoadConfig();
    void Intialize() { LoadConfig(); }

    /// Null for an id that is not in the item list.
    LItem* GetItem(int itemId);

    /// 0 for an id that is not in the item list.
    int CountOf(int itemId);

    /// Empties the item in memory and then adds `count`, so that it is stored and announced.
    void SetItemCount(int itemId, int count);

    void AddItem(int itemId, int nums);

    /// Answers false, and changes nothing, when there are too few. Coins and diamonds need a reason.
    bool UseItem(int itemId, int nums, const std::optional<LogData>& logData);
    bool DealChangeItem(int itemId, int nums, const std::optional<LogData>& logData);

    void UpgradeItem(int itemId, int levels);
    void UpgradeItemTo(int itemId, int level);

    /// Stores both without announcing them.
    void SynchronizeItem(int itemId, int count, int level);

    /// A copy that is not in the store. A negative count or level stands for the item's own.
    std::optional<LItem> CloneItem(int itemId, int count, int level);

    /// In the order of the item list.
    const std::deque<LItem>& getItems() const { return itemMaps; }
    List<LItem*> getItemsByTag(std::string_view tag);

    /// "id_count_level," for each item that is held.
    std::string GetItemDataString() const;

    void SaveItemJsonData(int itemId, std::string_view json);
    std::string GetItemJsonData(int itemId, std::string_view fallback) const;

private:
    std::deque<LItem> itemMaps;  // a deque keeps the items' addresses
};

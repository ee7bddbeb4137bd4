/*
 * Builds the item store from the item list and each item's saved count and level, then carries
 * every later change through to storage. AddItem, UseItem and SetItemCount all end in
 * DealChangeItem, which checks, saves and dispatches a count event. UpgradeItem likewise ends in
 * UpgradeItemTo, which saves and dispatches a level event.
 */
#include "state/items/LItemManager.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/platform/Xml.h"
#include "services/config/LFileUtil.h"
#include "services/log/LLog.h"
#include "state/items/ItemID.h"
#include "state/storage/LPlayerUtils.h"

namespace {

constexpr const char* kItemList = "items";

std::string TextAttribute(const Xml& element, std::string_view name) {
    const std::string* text = element.FindAttribute(name);
    return text ? *text : "";
}

LItem ReadItem(const Xml& element) {
    LItem item;
    item.itemId = element.IntAttribute("itemId");
    item.name = TextAttribute(element, "name");
    item.description = TextAttribute(element, "description");
    item.spriteName = TextAttribute(element, "spriteName");
    // Only the exact text "true" counts; a missing attribute or another spelling gives false.
    item.isCopy = TextAttribute(element, "isCopy") == "true";
    item.tag = TextAttribute(element, "tag");
    return item;
}

std::string JsonKey(int itemId) {
    return fmt::format("item_json_{}", itemId);
}

// Runs the list through the same ReadItem that LoadConfig uses and throws the items away, so the
// check exercises the real reading code. Other table names pass without being parsed.
const ContentCheck kItemListCheck("tables/data", ".xml", [](const std::string& name) {
    if (name == kItemList) {
        std::ranges::for_each(Xml::Parse(Content::Table("data/" + name).value()).children, ReadItem);
    }
});

}  // namespace

LItemManager& LItemManager::Instance() {
    static LItemManager instance;
    return instance;
}

void LItemManager::LoadConfig() {
    List<LItem> items;
    LFileUtil::loadConfig(kItemList, items, ReadItem);
    for (LItem& item : items) {
        // Must come after the row is read, since the keys need its id, and before the item is
        // copied into the store, so that the copy carries the saved values.
        item.Init();
        // A repeated id overwrites the earlier item in place, which keeps its position and any
        // pointer to it. A second LoadConfig takes this path for each item already loaded.
        if (LItem* earlier = GetItem(item.itemId)) {
            Log::Warning("存在相同的物品信息 : {}", item.itemId);
            *earlier = item;
        } else {
            itemMaps.push_back(item);
        }
    }
}

LItem* LItemManager::GetItem(int itemId) {
    const auto found = std::ranges::find(itemMaps, itemId, &LItem::itemId);
    return found == itemMaps.end() ? nullptr : &*found;
}

int LItemManager::CountOf(int itemId) {
    const LItem* item = GetItem(itemId);
    return item ? item->Count() : 0;
}

// The zero is not saved on its own; AddItem saves the final count. The event therefore carries the
// whole new count as its change: going from 5 to 8 announces 8, not 3.
void LItemManager::SetItemCount(int itemId, int count) {
    if (LItem* item = GetItem(itemId)) {
        item->SetCount(0);
    }
    AddItem(itemId, count);
}

void LItemManager::AddItem(int itemId, int nums) {
    DealChangeItem(itemId, nums, std::nullopt);
}

bool LItemManager::UseItem(int itemId, int nums, const std::optional<LogData>& logData) {
    if ((itemId == Constants::DIAMOND || itemId == Constants::COIN) && !logData) {
        // A missing reason is only logged; the coins or diamonds are still taken.
        LLog::e("金币/钻石的消耗需要附加物品消耗原因");
    }
    return DealChangeItem(itemId, -nums, logData);
}

bool LItemManager::DealChangeItem(int itemId, int nums, const std::optional<LogData>& logData) {
    LItem* item = GetItem(itemId);
    if (!item) {
        Log::Error("没有找到 {} 的物品信息", itemId);
        return false;
    }
    // Added in 64 bits, because a large gain on a large count could overflow an int. The result is
    // capped at kMaxInt before it is narrowed.
    const std::int64_t count = std::int64_t{item->Count()} + nums;
    // With 3 held, using 5 gives -2 and is refused before anything changes, while using 3 gives 0
    // and passes. A gain is never refused here.
    if (nums < 0 && count < 0) {
        return false;
    }
    item->SetCount(static_cast<int>(std::min<std::int64_t>(count, kMaxInt)));
    // Saved before the event goes out, so a listener that reads the item finds the new count both
    // in memory and in storage. The event carries the change as requested, even if the cap cut it
    // short.
    item->Save();
    LGameEventDispatcher::dispatcherEvent(nullptr, LItemCountChangeEvent(itemId, nums, logData));
    return true;
}

void LItemManager::UpgradeItem(int itemId, int levels) {
    if (const LItem* item = GetItem(itemId)) {
        const std::int64_t level = std::int64_t{item->Level()} + levels;
        // The sum is clamped while still 64 bits wide, so the cast cannot wrap round.
        UpgradeItemTo(itemId, static_cast<int>(std::clamp<std::int64_t>(level, -kMaxInt, kMaxInt)));
    }
}

void LItemManager::UpgradeItemTo(int itemId, int level) {
    if (LItem* item = GetItem(itemId)) {
        item->SetLevel(level);
        item->Save();
        LGameEventDispatcher::dispatcherEvent(nullptr, LItemUpgradeEvent(itemId));
    }
}

void LItemManager::SynchronizeItem(int itemId, int count, int level) {
    if (LItem* item = GetItem(itemId)) {
        item->SetCount(count);
        item->SetLevel(level);
        item->Save();
    }
}

std::optional<LItem> LItemManager::CloneItem(int itemId, int count, int level) {
    const LItem* item = GetItem(itemId);
    if (!item) {
        return std::nullopt;
    }
    // The copy keeps the itemId, and LItem::Save builds its keys from that, so calling Save on the
    // copy would overwrite the stored values of the real item.
    LItem copy = *item;
    copy.isCopy = false;
    copy.SetCount(count < 0 ? item->Count() : count);
    copy.SetLevel(level < 0 ? item->Level() : level);
    return copy;
}

List<LItem*> LItemManager::getItemsByTag(std::string_view tag) {
    List<LItem*> tagged;
    for (LItem& item : itemMaps) {
        if (item.tag == tag) {
            // These point at the store's own items: setting a count through them skips the saving
            // and the event that DealChangeItem provides.
            tagged.Add(&item);
        }
    }
    return tagged;
}

std::string LItemManager::GetItemDataString() const {
    std::string text;
    for (const LItem& item : itemMaps) {
        // One item 10 at level 3 adds "10_1_3,". An item with a count of 0 is left out whatever
        // its level, and the last comma stays.
        if (item.Count() >= 1) {
            text += fmt::format("{}_{}_{},", item.itemId, item.Count(), item.Level());
        }
    }
    return text;
}

// The text has a key of its own beside the count and level, and the id is not looked up, so it
// need not be in the item list.
void LItemManager::SaveItemJsonData(int itemId, std::string_view json) {
    LPlayerUtils::Save(JsonKey(itemId), json);
}

std::string LItemManager::GetItemJsonData(int itemId, std::string_view fallback) const {
    return LPlayerUtils::GetString(JsonKey(itemId), fallback);
}

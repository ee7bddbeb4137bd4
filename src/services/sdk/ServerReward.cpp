/*
 * Reads the server's short reward and condition texts, and applies or judges them through a
 * Target. Grant and AllowsCharge share ReadEntry, which splits "type_item_count" into numbers, but
 * each gives the type its own meaning. Grant works through the whole list and collects the lines
 * for the player, while AllowsCharge stops at the first condition that decides. StoreTarget is the
 * Target that reaches the real item store and the game; Removal handles the separate "item_count"
 * form.
 */
#include "services/sdk/ServerReward.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "services/log/LLog.h"
#include "services/pay/LPayment.h"
#include "services/sdk/LSDKInf.h"
#include "state/items/LItemManager.h"

namespace {

// The first field of a reward. The same number means something else in a condition: 2 upgrades an
// item here, but in ConditionType it asks whether a level is below a limit.
enum RewardType { kAddItem = 1, kUpgradeItem = 2, kOpenLevels = 3 };
// For rewards of type 3 the item field holds one of these choices instead of an item id.
enum LevelChoice { kAllLevels = -1, kFurtherLevels = 0, kUpToLevel = 1 };
enum ConditionType { kAlways = 0, kLacksItem = 1, kLevelBelow = 2, kNeverPaid = 3 };

constexpr int kUnreadable = -1;

struct Entry {
    int type;
    int itemId;
    int count;
    bool hasItem;
    bool hasCount;
};

// "1_5_10" gives type 1, item 5 and count 10. Fewer than three fields give nothing, and fields
// after the third are ignored. The two flags tell a real -1 from a field that could not be read.
std::optional<Entry> ReadEntry(const std::string& text) {
    const List<std::string> fields = Split(text, "_");
    if (fields.Count() < 3) {
        return std::nullopt;
    }
    const auto number = [&](int index) { return ParseInt(fields[index]).value_or(kUnreadable); };
    return Entry{number(0), number(1), number(2), ParseInt(fields[1]).has_value(), ParseInt(fields[2]).has_value()};
}

// An item without a name in the target is skipped with no change and no line.
std::string GrantItem(const Entry& entry, ServerReward::Target& target) {
    const std::optional<std::string> name = target.ItemName(entry.itemId);
    if (!name) {
        return "";
    }
    std::string line;
    if (entry.type == kAddItem) {
        line = fmt::format("恭喜你获得{}x{}\n", *name, entry.count);
        target.AddItem(entry.itemId, entry.count);
    } else {
        line = fmt::format("恭喜你升级{} x {}级\n", *name, entry.count);
        target.UpgradeItem(entry.itemId, entry.count);
    }
    // The change is applied whatever the count, but the player is told only of a count above 0.
    return entry.count > 0 ? line : "";
}

std::string OpenLevels(const Entry& entry, ServerReward::Target& target) {
    const auto opened = [](std::int64_t count) { return fmt::format("恭喜你解锁了{}关卡\n", count); };
    // The level is read before anything is opened, because the line for a target level reports the
    // difference: with "3_1_20" at level 15 it says 5.
    const int level = target.MaxLevel();
    if (entry.itemId == kAllLevels) {
        target.OpenLevel(-1, LOpenLevelType::开启全关卡);
        return "恭喜你解锁所有关卡\n";
    }
    if (entry.itemId == kFurtherLevels) {
        target.OpenLevel(entry.count, LOpenLevelType::解锁后面关卡);
        return opened(entry.count);
    }
    // A target level that is already reached changes nothing and gives no line.
    if (entry.itemId == kUpToLevel && entry.count > level) {
        target.OpenLevel(entry.count, LOpenLevelType::解锁到指定关卡);
        // The subtraction is done in 64 bits so that a large count with a negative level cannot
        // overflow an int.
        return opened(std::int64_t{entry.count} - level);
    }
    return "";
}

/// An unreadable field counts as -1, which for levels would mean all of them: a grant needs the fields that it uses.
bool IsReadable(const Entry& entry) {
    // "3_-1_x" passes although its count is unreadable, since opening all levels does not use the
    // count; "3_0_x" does not pass.
    const bool opensAll = entry.type == kOpenLevels && entry.hasItem && entry.itemId == kAllLevels;
    return entry.hasItem && (entry.hasCount || opensAll);
}

/// Nothing when the condition leaves the answer to the next one. An unknown item allows the charge.
std::optional<bool> Decide(const Entry& condition, ServerReward::Target& target) {
    // A missing value counts as below the limit, which is how an unknown item allows the charge.
    const auto below = [](std::optional<int> value, int limit) { return !value || *value < limit; };
    const bool allows = condition.type == kAlways ||
                        (condition.type == kLacksItem && below(target.ItemCount(condition.itemId), 1)) ||
                        (condition.type == kLevelBelow && below(target.ItemLevel(condition.itemId), condition.count));
    if (allows) {
        return true;
    }
    // Unlike the item conditions this one decides both ways, so conditions after it are never
    // reached. Its item field is the id whose successful payments are counted.
    if (condition.type == kNeverPaid) {
        return LPayment::GetPaySuccessTimes(condition.itemId) < 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ServerReward::StoreTarget::ItemName(int itemId) {
    const LItem* item = LItemManager::Instance().GetItem(itemId);
    return item ? std::optional(item->name) : std::nullopt;
}

// The item store and the running game are both told of the change; UpgradeItem does the same for
// levels.
void ServerReward::StoreTarget::AddItem(int itemId, int count) {
    LItemManager::Instance().DealChangeItem(itemId, count, std::nullopt);
    Game().ChangeItemCount(itemId, count, true);
}

void ServerReward::StoreTarget::UpgradeItem(int itemId, int levels) {
    LItemManager::Instance().UpgradeItem(itemId, levels);
    Game().UpgradeItem(itemId, levels, true);
}

int ServerReward::StoreTarget::MaxLevel() {
    return Game().GetGameLevel(true);
}

void ServerReward::StoreTarget::OpenLevel(int count, LOpenLevelType type) {
    Game().OpenLevel(count, type);
}

std::optional<int> ServerReward::StoreTarget::ItemCount(int itemId) {
    const LItem* item = LItemManager::Instance().GetItem(itemId);
    return item ? std::optional(item->Count()) : std::nullopt;
}

std::optional<int> ServerReward::StoreTarget::ItemLevel(int itemId) {
    const LItem* item = LItemManager::Instance().GetItem(itemId);
    return item ? std::optional(item->Level()) : std::nullopt;
}

// Adding items, upgrading them and opening levels need a game and throw without one. ItemName,
// ItemCount and ItemLevel do not come here, so a target built without a game can serve charge
// checks.
LSDKInf& ServerReward::StoreTarget::Game() const {
    if (!game) {
        throw std::logic_error("the game has not registered its SDK interface");
    }
    return *game;
}

std::string ServerReward::Grant(const List<std::string>& entries, Target& target) {
    std::string message;
    for (const std::string& text : entries) {
        const std::optional<Entry> entry = ReadEntry(text);
        const bool isItem = entry && (entry->type == kAddItem || entry->type == kUpgradeItem);
        // A bad entry is logged and skipped, and the rest of the list is still applied. A readable
        // entry of an unknown type does nothing and is not logged.
        if (!entry || !IsReadable(*entry)) {
            LLog::w("Skipped a reward that cannot be read: " + text);
        } else if (isItem) {
            message += GrantItem(*entry, target);
        } else if (entry->type == kOpenLevels) {
            message += OpenLevels(*entry, target);
        }
    }
    return message;
}

bool ServerReward::AllowsCharge(const std::string& conditions, Target& target) {
    for (const std::string& text : Split(conditions, ",")) {
        const std::optional<Entry> condition = ReadEntry(text);
        // A condition that cannot be split, or that leaves the answer open, passes the decision to
        // the next one.
        if (const std::optional<bool> verdict = condition ? Decide(*condition, target) : std::nullopt) {
            return *verdict;
        }
    }
    // No conditions at all allow the charge, but conditions of which none decided refuse it.
    // "1_5_0" for a player who owns item 5 therefore ends in a refusal.
    return conditions.empty();
}

std::optional<ServerReward::Removal> ServerReward::Removal::Read(const std::string& text) {
    const List<std::string> fields = Split(text, "_");
    const int itemId = ParseInt(fields[0]).value_or(0);
    const std::optional<int> count = fields.HasIndex(1) ? ParseInt(fields[1]) : std::nullopt;
    // The smallest int is refused because Tip takes the absolute value, and that number has no
    // positive counterpart in an int. "5_3" reads as item 5, count 3; "5" has no count and gives
    // nothing.
    if (itemId < 1 || !count || *count == std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return Removal{itemId, *count};
}

std::string ServerReward::Removal::Tip(const std::string& itemName) const {
    return fmt::format("消耗{} x {}", itemName, std::abs(count));
}

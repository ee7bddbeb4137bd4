#include "services/sdk/ServerReward.h"

#include <optional>

#include "engine/core/Strings.h"
#include "services/log/LLog.h"
#include "services/pay/LPayment.h"
#include "services/sdk/LSDKInf.h"
#include "state/items/LItemManager.h"

namespace {

enum RewardType { kAddItem = 1, kUpgradeItem = 2, kOpenLevels = 3 };
enum LevelChoice { kAllLevels = -1, kFurtherLevels = 0, kUpToLevel = 1 };
enum ConditionType { kAlways = 0, kLacksItem = 1, kLevelBelow = 2, kNeverPaid = 3 };

constexpr int kUnreadable = -1;

struct Entry {
    int type;
    int itemId;
    int count;
    bool hasCount;
};

std::optional<Entry> ReadEntry(const std::string& text) {
    const List<std::string> fields = Split(text, "_");
    if (fields.Count() < 3) {
        return std::nullopt;
    }
    const auto number = [&](int index) { return ParseInt(fields[index]).value_or(kUnreadable); };
    return Entry{number(0), number(1), number(2), ParseInt(fields[2]).has_value()};
}

std::string GrantItem(const Entry& entry, LSDKInf& game) {
    LItemManager& items = LItemManager::Instance();
    const LItem* item = items.GetItem(entry.itemId);
    if (!item) {
        return "";
    }
    std::string line;
    if (entry.type == kAddItem) {
        line = fmt::format("恭喜你获得{}x{}\n", item->name, entry.count);
        items.DealChangeItem(entry.itemId, entry.count, std::nullopt);
        game.ChangeItemCount(entry.itemId, entry.count, true);
    } else {
        line = fmt::format("恭喜你升级{} x {}级\n", item->name, entry.count);
        items.UpgradeItem(entry.itemId, entry.count);
        game.UpgradeItem(entry.itemId, entry.count, true);
    }
    return entry.count > 0 ? line : "";
}

std::string OpenLevels(const Entry& entry, LSDKInf& game) {
    const auto opened = [](std::int64_t count) { return fmt::format("恭喜你解锁了{}关卡\n", count); };
    const int level = game.GetGameLevel(true);
    if (entry.itemId == kAllLevels) {
        game.OpenLevel(-1, LOpenLevelType::开启全关卡);
        return "恭喜你解锁所有关卡\n";
    }
    if (entry.itemId == kFurtherLevels) {
        game.OpenLevel(entry.count, LOpenLevelType::解锁后面关卡);
        return opened(entry.count);
    }
    if (entry.itemId == kUpToLevel && entry.count > level) {
        game.OpenLevel(entry.count, LOpenLevelType::解锁到指定关卡);
        return opened(std::int64_t{entry.count} - level);
    }
    return "";
}

/// Nothing when the condition leaves the answer to the next one. An unknown item allows the charge.
std::optional<bool> Decide(const Entry& condition) {
    const LItem* item = LItemManager::Instance().GetItem(condition.itemId);
    const bool allows = condition.type == kAlways || (condition.type == kLacksItem && (!item || item->Count() < 1)) ||
                        (condition.type == kLevelBelow && (!item || item->Level() < condition.count));
    if (allows) {
        return true;
    }
    if (condition.type == kNeverPaid) {
        return LPayment::GetPaySuccessTimes(condition.itemId) < 1;
    }
    return std::nullopt;
}

}  // namespace

std::string ServerReward::Grant(const List<std::string>& entries, LSDKInf& game) {
    std::string message;
    for (const std::string& text : entries) {
        const std::optional<Entry> entry = ReadEntry(text);
        const bool isItem = entry && (entry->type == kAddItem || entry->type == kUpgradeItem);
        if (!entry || (isItem && !entry->hasCount)) {
            LLog::w("Skipped a reward that cannot be read: " + text);
        } else if (isItem) {
            message += GrantItem(*entry, game);
        } else if (entry->type == kOpenLevels) {
            message += OpenLevels(*entry, game);
        }
    }
    return message;
}

bool ServerReward::AllowsCharge(const std::string& conditions) {
    for (const std::string& text : Split(conditions, ",")) {
        const std::optional<Entry> condition = ReadEntry(text);
        if (const std::optional<bool> verdict = condition ? Decide(*condition) : std::nullopt) {
            return *verdict;
        }
    }
    return conditions.empty();
}

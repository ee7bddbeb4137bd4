/*
 * Reads the rewards of a price option from its giveReward text, hands them out, and describes the
 * option in words. GiveReward lets GetRewards split and parse the whole text before Give handles
 * the first reward. Item rewards change the local store first and tell the game second, while a
 * stored value is just saved. Nothing here takes a payment, so a caller settles the price before
 * it asks for the rewards.
 */
#include "services/pay/LPayItem.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "services/sdk/LSDKInf.h"
#include "services/sdk/LTarvel.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"

namespace {

constexpr int kRewardFieldCount = 5;

void Give(const LPayRewardInfo& reward) {
    switch (reward.type) {
        case LPayRewardInfo::kAddItem:
            LItemManager::Instance().DealChangeItem(reward.itemId, reward.count, std::nullopt);
            LTarvel::Instance()->Game().ChangeItemCount(reward.itemId, reward.count, true);
            break;
        case LPayRewardInfo::kRaiseLevel:
            LItemManager::Instance().UpgradeItem(reward.itemId, reward.count);
            LTarvel::Instance()->Game().UpgradeItem(reward.itemId, reward.count, true);
            break;
        case LPayRewardInfo::kStoreValue:
            LPlayerUtils::Save(reward.key, reward.value);
            break;
        // Parse accepts any number as a type, and one that is not known is passed over here
        // without an error.
        default:
            break;
    }
}

std::string PricesText(const LPayItem& option) {
    const std::string less = option.priceInLess > 0 ? fmt::format("({})", option.priceInLess) : "";
    List<std::string> prices;
    if (option.priceInCoin > 0) {
        prices.Add(fmt::format("{}金币{}", option.priceInCoin, less));
    }
    if (option.priceInDiamond > 0) {
        prices.Add(fmt::format("{}钻石{}", option.priceInDiamond, less));
    }
    if (!option.priceInFragments.empty()) {
        // The fragments are appended to this one entry, so two of them read "材料：A*2；B*1；" without
        // a space between.
        prices.Add("材料：");
        for (const LItem& fragment : option.priceInFragments) {
            prices.Last() += fmt::format("{}*{}；", fragment.name, fragment.Count());
        }
    }
    if (option.priceInRMB > 0) {
        prices.Add(fmt::format("￥{}(计费点{})", option.priceInRMB, option.chargeId));
    }
    return Join(prices, " ");
}

std::string DealText(const LPayItem& option) {
    switch (static_cast<DealPayReason>(option.isBuy)) {
        case DealPayReason::购买:
            return fmt::format("购买 {}个", option.count);
        case DealPayReason::升级:
            return fmt::format("升级 {}级", option.count);
        default:
            return "一键满级";
    }
}

}  // namespace

LPayRewardInfo LPayRewardInfo::Parse(std::string_view text) {
    const List<std::string> fields = Split(text, "$");
    // All five fields must be there and the first three must be numbers, even for a stored value,
    // which uses just key and value. "1$7$3$k$v" adds 3 of item 7; fields after the fifth are
    // dropped.
    if (fields.Count() >= kRewardFieldCount) {
        const std::optional<int> type = ParseInt(fields[0]);
        const std::optional<int> itemId = ParseInt(fields[1]);
        const std::optional<int> count = ParseInt(fields[2]);
        if (type && itemId && count) {
            return {*type, *itemId, *count, fields[3], fields[4]};
        }
    }
    throw ContentError(fmt::format("the reward \"{}\" is not type$itemId$count$key$value", text));
}

List<LPayRewardInfo> LPayItem::GetRewards() const {
    List<LPayRewardInfo> rewards;
    for (const std::string& piece : Split(giveReward, "*")) {
        if (!piece.empty()) {
            rewards.Add(LPayRewardInfo::Parse(piece));
        }
    }
    return rewards;
}

void LPayItem::GiveReward() const {
    std::ranges::for_each(GetRewards(), Give);
}

std::string LPayItem::ToString() const {
    const std::string prices = PricesText(*this);
    // With isBuy 1, count 3, 500 coins and a priceInLess of 20 this gives "购买 3个 需要 500金币(20)".
    return DealText(*this) + (prices.empty() ? " 免费" : " 需要 " + prices);
}

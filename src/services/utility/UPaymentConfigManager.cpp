/*
 * Loads the copy's pay tables and answers price questions from them. Initialize picks a document,
 * has it parsed, and fills three maps: charges by charge id, items by item id, and options by
 * their own id. Charges must go in before items, because an item's Init asks for their prices
 * through PriceOf. The lookups by a single id return pointers into those maps, or null for an
 * unknown id, so no caller may hold one across Forget. GiveReward and PriceInFragments work only
 * on the option they are given and read no table.
 */
#include "services/utility/UPaymentConfigManager.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "services/utility/UDataSupport.h"
#include "services/utility/USDKManager.h"
#include "services/utility/USDKUtils.h"
#include "state/storage/LPlayerUtils.h"

namespace {

const std::string kFolder = "CFG/";

std::string BuildSymbol() {
    // Looks for a manager without creating one, as USDKManager::Instance would.
    const Ref<USDKManager> manager = World::First<USDKManager>();
    return manager ? manager->scriptDefineSymbol : "";
}

/// A channel, or a store's build, may have prices of its own.
std::string FindDocument() {
    const std::string name = kFolder + UPaymentConfigManager::CFG_NAME;
    const std::string variant = kFolder + "UDatapayConfig-v";
    // The first document with any text wins, and an empty one counts as absent. Channel "AB1"
    // tries "CFG/UDatapayConfig-vab1", then the variant for the build symbol, whose case is kept,
    // then "CFG/UDatapayConfig".
    for (const std::string& candidate :
         {variant + ToLower(USDKUtils::UChannelID::Current()), variant + BuildSymbol(), name}) {
        std::string text = Content::Table(candidate).value_or("");
        if (!text.empty()) {
            return text;
        }
    }
    return "";
}

template <class Value>
const Value* FindIn(const std::map<int, Value>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

std::optional<float> PriceOf(int chargeId) {
    const UChargeItem* charge = UPaymentConfigManager::GetCharge(chargeId);
    // An unknown charge gives nullopt, which stays distinct from a charge priced at 0.
    return charge ? std::optional(charge->money) : std::nullopt;
}

void Give(const UPayRewardInfo& reward) {
    switch (static_cast<UPayRewardType>(reward.type)) {
        case UPayRewardType::添加物品:
            UInnerDataManager::ChangeItemCount(reward.itemId, reward.count);
            break;
        case UPayRewardType::升级物品:
            UInnerDataManager::UpgradeItemLevel(reward.itemId, reward.count);
            break;
        case UPayRewardType::保存键值:
            UPlayerUtils::Save(reward.key, reward.value);
            break;
        // An unknown type grants nothing and does not stop the rewards after it.
        default:
            break;
    }
}

}  // namespace

void UPayItem::GiveReward(const LPayItem& option) {
    std::ranges::for_each(option.GetRewards(), Give);
}

List<UInternalItem> UPayItem::PriceInFragments(const LPayItem& option) {
    List<UInternalItem> fragments;
    for (const LItem& fragment : option.priceInFragments) {
        fragments.Add({.itemId = fragment.itemId, .Count = fragment.Count()});
    }
    return fragments;
}

void UPaymentConfigManager::Forget() {
    configs.clear();
    charges.clear();
    payItems.clear();
}

void UPaymentConfigManager::Initialize() {
    Log::Info("Initialize");
    std::optional<UPayConfigs> tables = Parse(FindDocument());
    // Leaves before any map is touched, so a failed load changes nothing.
    if (!tables) {
        Log::Error("计费表加载失败，请检查配置文件({}/UDatapayConfig)是否存在或者是否有效", kFolder);
        return;
    }
    for (const UChargeItem& charge : tables->charges) {
        charges[charge.cId] = charge;
    }
    for (UPayConfigItem& item : tables->items) {
        // Init runs before the copies below, so what it sets on the item reaches both `configs`
        // and `payItems`.
        item.Init(PriceOf);
        configs[item.itemId] = item;
        for (const LPayItem& option : item.datas) {
            // An option with a negative id can be reached only through its item.
            if (option.id >= 0) {
                payItems[option.id] = option;
            }
        }
    }
}

const UPayConfigItem* UPaymentConfigManager::GetPayConfig(int itemId) {
    return FindIn(configs, itemId);
}

const LPayItem* UPaymentConfigManager::GetPayItem(int optionId) {
    return FindIn(payItems, optionId);
}

const UChargeItem* UPaymentConfigManager::GetCharge(int chargeId) {
    return FindIn(charges, chargeId);
}

const LPayItem* UPaymentConfigManager::GetPayConfigItem(int itemId, int count, DealPayReason reason, bool forceMath) {
    return LPaymentConfigManager::PickOption(GetPayConfig(itemId), count, reason, forceMath);
}

std::optional<UPayConfigs> UPaymentConfigManager::Parse(std::string_view content) {
    std::optional<LPayConfigs> read = LPaymentConfigManager::Parse(content);
    if (!read) {
        return std::nullopt;
    }
    // Only `items` is moved from; `charges` is still whole for the loop below, which turns each
    // one into the copy's own type.
    UPayConfigs tables{.items = std::move(read->items), .charges = {}};
    for (const LChargeItem& charge : read->charges) {
        tables.charges.Add({.cId = charge.cId, .money = charge.money, .desc = charge.desc, .isGift = charge.isGift});
    }
    return tables;
}

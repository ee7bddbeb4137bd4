#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/pay/LPaymentConfigManager.h"
#include "services/utility/UDataSupport.h"

/// One charge point of the copy's payment SDK.
struct UChargeItem {
    int cId = 0;
    float money = 0;  // yuan
    std::string desc;
    bool isGift = false;
};

/// What one reward of the copy's options does.
enum class UPayRewardType { 添加物品 = 1, 升级物品 = 2, 保存键值 = 3 };

/// One reward of the copy's options; its `type` is a UPayRewardType.
using UPayRewardInfo = LPayRewardInfo;

/// The copy grants through the game-data bridge instead of the item store.
struct UPayItem {
    /// Throws ContentError, before anything is granted, if one reward is malformed.
    static void GiveReward(const LPayItem& option);

    /// The fragments that the option costs, as plain records.
    static List<UInternalItem> PriceInFragments(const LPayItem& option);
};

using UPayConfigItem = LPayConfigItem;

/// The copy's pay configuration as it is written.
struct UPayConfigs {
    List<UPayConfigItem> items;
    List<UChargeItem> charges;
};

/// The SDK copy's prices. It has tables of its own, read from JSON, and answers as the SDK layer's does.
class UPaymentConfigManager {
public:
    static constexpr const char* CFG_NAME = "UDatapayConfig";

    /// Keeps the tables read before when no document can be read.
    static void Initialize();
    /// Drops the tables read before, for an engine started on other content.
    static void Forget();

    static const UPayConfigItem* GetPayConfig(int itemId);
    static const UChargeItem* GetCharge(int chargeId);

    /// An option by its own id, of 0 or more; the last one read wins.
    static const LPayItem* GetPayItem(int optionId);
    static const LPayItem* GetPayConfigItem(int itemId, int count, DealPayReason reason, bool forceMath);

    /// The options are left unread.
    static std::optional<UPayConfigs> Parse(std::string_view content);

private:
    static inline std::map<int, UPayConfigItem> configs;
    static inline std::map<int, UChargeItem> charges;
    static inline std::map<int, LPayItem> payItems;
};

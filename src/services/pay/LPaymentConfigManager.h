#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/pay/LPayItem.h"

/// One charge point of the payment SDK.
struct LChargeItem {
    int cId = 0;
    float money = 0;  // yuan
    std::string desc;
    bool isGift = false;
    std::string param;       // passed on to the monthly card's offer
    bool skipMonth = false;  // the monthly card is never offered in its place
};

/// The money, in yuan, of a charge point; nothing when the table has no such point.
using ChargePrice = std::function<std::optional<float>(int chargeId)>;

/// The prices of one item.
struct LPayConfigItem {
    int itemId = 0;
    std::string content;
    List<LPayItem> datas;

    /// Reads `datas` from `content`, with the prices of LPaymentConfigManager's charge points, which must be loaded.
    void Init();

    /// The same with the prices of another charge table.
    void Init(const ChargePrice& priceOf);
};

/// The pay configuration as it is written.
struct LPayConfigs {
    List<LPayConfigItem> items;
    List<LChargeItem> charges;

    /// Throws XmlError.
    static LPayConfigs FromXml(std::string_view document);
};

/// What everything costs, and what paying for it grants. Lookups answer null for what is not configured.
class LPaymentConfigManager {
public:
    static constexpr const char* CFG_NAME = "payConfig";

    /// Reads the configuration in place of any read before.
    static void Initialize();

    static const LPayConfigItem* GetPayConfig(int itemId);
    static const LChargeItem* GetCharge(int chargeId);

    /// The option for exactly `count` or, unless `forceMath`, the smallest that covers it.
    static const LPayItem* GetPayConfigItem(int itemId, int count, DealPayReason reason, bool forceMath);

    /// The same choice among the options of `item`, which may be null.
    static const LPayItem* PickOption(const LPayConfigItem* item, int count, DealPayReason reason, bool forceMath);

    /// The JSON form of the configuration; the options are left unread.
    static std::optional<LPayConfigs> Parse(std::string_view content);

private:
    static inline std::map<int, LPayConfigItem> configs;
    static inline std::map<int, LChargeItem> charges;
};

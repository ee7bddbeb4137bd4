/*
 * Reads the pay configuration into two tables, items and charge points by id, and answers price
 * questions from them. Initialize takes the first non-empty document, parses it and loads the
 * charge points before the items, because each option copies its money from a charge point. Every
 * item's text is split into options and sorted, and PickOption relies on that order. Lookups hand
 * out pointers into the tables, so none may be kept across another Initialize. Parse builds the
 * same structures from JSON without touching the tables.
 */
#include "services/pay/LPaymentConfigManager.h"

#include <set>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Xml.h"
#include "services/bridge/ServerAnswer.h"
#include "services/channels/LChannelID.h"
#include "services/channels/LSDKManager.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

namespace {

/// The fields of an option's text, which '_' separates.
enum OptionField { kReason, kCount, kCoins, kDiamonds, kFragments, kUnused, kLess, kChargeId, kRewards, kOptionId };

/// Reads the fields of one option. Each step answers false, and leaves its target alone, if it cannot be read.
class OptionReader {
public:
    // A field is known only by its position. In "0_10_0_0_30*5_x_0_7_R_4" the count is 10, the
    // fragments are "30*5", the charge point is 7, the rewards are "R" and the option id is 4.
    explicit OptionReader(std::string_view text) : fields(Split(text, "_")) {}

    // A text that ends before the field and a field that is no number give the same answer, so
    // callers cannot tell them apart.
    bool Number(OptionField field, int& target) const {
        const std::optional<int> number = fields.HasIndex(field) ? ParseInt(fields[field]) : std::nullopt;
        target = number.value_or(target);
        return number.has_value();
    }

    // Unlike Number, this accepts whatever the field holds; only a text too short to have the
    // field answers false.
    bool Words(OptionField field, std::string& target) const {
        if (fields.HasIndex(field)) {
            target = fields[field];
        }
        return fields.HasIndex(field);
    }

    /// "30*10#31*5"
    bool Fragments(List<LItem>& target) const {
        std::string text;
        if (!Words(kFragments, text)) {
            return false;
        }
        for (const std::string& entry : Split(text, "#")) {
            const List<std::string> parts = Split(entry, "*");
            // An entry without '*' is skipped, not refused, so a plain "0" in this field means no
            // fragments and the option reads on.
            if (parts.Count() < 2) {
                continue;
            }
            const std::optional<int> itemId = ParseInt(parts[0]);
            const std::optional<int> count = ParseInt(parts[1]);
            // One bad number ends the reading: "30*10#31*x" answers false with the 30 already
            // added, and ReadOption then stops at this field.
            if (!itemId || !count) {
                return false;
            }
            // An id for which no item can be cloned still yields a fragment, a blank one. Setting
            // id and count afterwards gives both cases the values from the text.
            LItem fragment = LItemManager::Instance().CloneItem(*itemId, *count, -1).value_or(LItem());
            fragment.itemId = *itemId;
            fragment.SetCount(*count);
            target.Add(fragment);
        }
        return true;
    }

private:
    List<std::string> fields;
};

// A charge id of 0 or less means the option is not sold for money, which is marked by -1 and
// counts as read. An id missing from the charge table counts as unreadable and leaves the price as
// it was.
bool LookUpMoney(LPayItem& option, const ChargePrice& priceOf) {
    if (option.chargeId <= 0) {
        option.priceInRMB = -1;
        return true;
    }
    const std::optional<float> money = priceOf(option.chargeId);
    option.priceInRMB = money.value_or(option.priceInRMB);
    return money.has_value();
}

/// Stops at the first field that it cannot read, and keeps what it has.
LPayItem ReadOption(std::string_view text, const ChargePrice& priceOf) {
    const OptionReader read(text);
    LPayItem option;
    // The chain stops at the first false, so its order decides what a faulty option keeps. If the
    // coins are no number, reason and count are set and everything after them stays at its
    // default.
    const bool isWhole = read.Number(kReason, option.isBuy) && read.Number(kCount, option.count) &&
                         read.Number(kCoins, option.priceInCoin) && read.Number(kDiamonds, option.priceInDiamond) &&
                         read.Fragments(option.priceInFragments) && read.Number(kLess, option.priceInLess) &&
                         read.Number(kChargeId, option.chargeId) && read.Words(kRewards, option.giveReward) &&
                         LookUpMoney(option, priceOf);
    // The id is optional, so its answer is ignored; an option that broke off earlier never gets
    // one.
    if (isWhole) {
        read.Number(kOptionId, option.id);
    }
    return option;
}

// A missing flag is false. Other spellings, "True" among them, throw, and during Initialize that
// leaves the whole configuration empty.
bool ReadFlag(const Xml& parent, std::string_view name) {
    const std::string text(Trim(parent.ChildText(name, "false")));
    if (text != "true" && text != "1" && text != "false" && text != "0") {
        throw XmlError(fmt::format("{} is neither true nor false", name));
    }
    return text == "true" || text == "1";
}

LChargeItem ReadCharge(const Xml& element) {
    return {
        .cId = element.Child("cId").AsInt(),
        .money = element.Find("money") ? element.Child("money").AsFloat() : 0,
        .desc = element.ChildText("desc"),
        .isGift = ReadFlag(element, "isGift"),
        .param = element.ChildText("param"),
        .skipMonth = ReadFlag(element, "skipMonth"),
    };
}

// The result is a reference, so the empty list has to outlive the call; otherwise it points into
// `root`, which must outlive the loop.
const std::vector<Xml>& ListOf(const Xml& root, std::string_view name) {
    static const std::vector<Xml> kNone;
    const Xml* list = root.Find(name);
    return list ? list->children : kNone;
}

std::string TextOf(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    return member ? ServerAnswer::TextOf(*member) : "";
}

// A missing member, or one whose text is no number, gives 0.
int IntOf(const Json& object, std::string_view key) {
    return ParseInt(TextOf(object, key)).value_or(0);
}

Json::Array ListOf(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    return member && member->IsArray() ? member->Items() : Json::Array();
}

/// A store may have prices of its own.
std::string FindDocument() {
    const std::string name = std::string("data/") + LPaymentConfigManager::CFG_NAME;
    const Ref<LSDKManager> store = LSDKManager::Instance();
    const std::string symbol = store ? store->scriptDefineSymbol : "";
    // The channel's own document wins over the store's, and the plain one comes last. Channel
    // "ABC" tries data/payConfig-vabc first. An empty table is passed over like a missing one.
    for (const std::string& candidate : {name + "-v" + ToLower(LChannelID::Current()), name + "-v" + symbol, name}) {
        std::string text = Content::Table(candidate).value_or("");
        if (!text.empty()) {
            return text;
        }
    }
    return "";
}

/// The game reads a faulty option without a word, so `playtest check` looks for those that would sell nothing.
void CheckOption(const LPayConfigs& tables, int itemId, const std::string& text) {
    const OptionReader read(text);
    LPayItem option;
    if (!read.Number(kChargeId, option.chargeId) || !read.Words(kRewards, option.giveReward)) {
        throw ContentError(fmt::format("item {}: the option \"{}\" is incomplete", itemId, text));
    }
    // Checked against the charge points of the same document, not the loaded ones, since each
    // variant brings its own list. Ids of 0 or less need no charge point.
    if (option.chargeId > 0 && std::ranges::count(tables.charges, option.chargeId, &LChargeItem::cId) == 0) {
        throw ContentError(fmt::format("item {}: there is no charge point {}", itemId, option.chargeId));
    }
    option.GetRewards();
}

const ContentCheck kPayConfigCheck("tables/data", ".xml", [](const std::string& name) {
    // Variants such as payConfig-vabc begin with the same name and are therefore checked too.
    if (!name.starts_with(LPaymentConfigManager::CFG_NAME)) {
        return;
    }
    const LPayConfigs tables = LPayConfigs::FromXml(Content::Table("data/" + name).value());
    for (const LPayConfigItem& item : tables.items) {
        for (const std::string& text : Split(item.content, "|")) {
            CheckOption(tables, item.itemId, text);
        }
    }
});

template <class Value>
const Value* FindIn(const std::map<int, Value>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

void LPayConfigItem::Init() {
    Init([](int chargeId) -> std::optional<float> {
        const LChargeItem* charge = LPaymentConfigManager::GetCharge(chargeId);
        return charge ? std::optional(charge->money) : std::nullopt;
    });
}

void LPayConfigItem::Init(const ChargePrice& priceOf) {
    // Makes a repeated call read the options afresh instead of adding them twice.
    datas.clear();
    for (const std::string& text : Split(content, "|")) {
        datas.Add(ReadOption(text, priceOf));
    }
    // PickOption needs the counts ascending within each reason. The stable sort keeps options with
    // equal reason and count in written order, so the first one written is picked.
    std::ranges::stable_sort(datas, {}, [](const LPayItem& option) { return std::pair(option.isBuy, option.count); });
}

LPayConfigs LPayConfigs::FromXml(std::string_view document) {
    const Xml root = Xml::Parse(document);
    if (root.name != "LPayConfigs") {
        throw XmlError("the root element is not LPayConfigs");
    }
    LPayConfigs tables;
    for (const Xml& item : ListOf(root, "items")) {
        // The options stay unread here; Init has to fill `datas` before PickOption can find
        // anything.
        tables.items.Add({item.Child("itemId").AsInt(), item.ChildText("content"), {}});
    }
    for (const Xml& charge : ListOf(root, "charges")) {
        tables.charges.Add(ReadCharge(charge));
    }
    return tables;
}

void LPaymentConfigManager::Initialize() {
    // Cleared before reading, so after a failure both tables are empty and lookups answer null
    // instead of old prices.
    configs.clear();
    charges.clear();
    LPayConfigs tables;
    try {
        tables = LPayConfigs::FromXml(FindDocument());
    } catch (const XmlError& error) {
        Log::Error("{} cannot be read, so nothing is for sale: {}", CFG_NAME, error.what());
        return;
    }
    for (const LChargeItem& charge : tables.charges) {
        // Of two charge points with the same id, the later one stays.
        charges[charge.cId] = charge;
    }
    std::set<int> optionIds;
    for (LPayConfigItem& item : tables.items) {
        // Must follow the loop over the charges, because Init looks up their money, and precede
        // the copy into `configs`, which would otherwise hold no options.
        item.Init();
        configs[item.itemId] = item;
        for (const LPayItem& option : item.datas) {
            // The set spans all items, so ids must differ across the whole document. A clash is
            // only logged and both options remain; ids of 0 or less are not compared.
            if (option.id > 0 && !optionIds.insert(option.id).second) {
                Log::Warning("计费价格信息ID有冲突：{}", option.id);
            }
        }
    }
}

const LPayConfigItem* LPaymentConfigManager::GetPayConfig(int itemId) {
    return FindIn(configs, itemId);
}

const LChargeItem* LPaymentConfigManager::GetCharge(int chargeId) {
    return FindIn(charges, chargeId);
}

const LPayItem* LPaymentConfigManager::GetPayConfigItem(int itemId, int count, DealPayReason reason, bool forceMath) {
    return PickOption(GetPayConfig(itemId), count, reason, forceMath);
}

// With options for 10, 50 and 100 under one reason, a request for 30 picks 50, or nothing with
// `forceMath`. A request for 200 picks nothing, except for coins and diamonds, where it picks 100.
const LPayItem* LPaymentConfigManager::PickOption(const LPayConfigItem* item, int count, DealPayReason reason,
                                                  bool forceMath) {
    if (!item) {
        return nullptr;
    }
    const LPayItem* largest = nullptr;
    for (const LPayItem& option : item->datas) {
        if (option.isBuy != static_cast<int>(reason)) {
            continue;
        }
        if (forceMath ? option.count == count : option.count >= count) {
            return &option;
        }
        // Counts ascend, so the last option passed over is the largest.
        largest = &option;
    }
    const bool isCurrency = item->itemId == Constants::DIAMOND || item->itemId == Constants::COIN;
    return isCurrency && !forceMath ? largest : nullptr;
}

// Only text that is not JSON answers nothing; missing lists just leave the tables empty. Flags are
// numbers here, set when above 0, where the XML form takes true or false as well.
std::optional<LPayConfigs> LPaymentConfigManager::Parse(std::string_view content) {
    const std::optional<Json> root = Json::TryParse(content);
    if (!root) {
        return std::nullopt;
    }
    LPayConfigs tables;
    for (const Json& item : ListOf(*root, "items")) {
        tables.items.Add({IntOf(item, "itemId"), TextOf(item, "content"), {}});
    }
    for (const Json& charge : ListOf(*root, "charges")) {
        tables.charges.Add({
            .cId = IntOf(charge, "cId"),
            .money = ParseFloat(TextOf(charge, "money")).value_or(0),
            .desc = TextOf(charge, "desc"),
            .isGift = IntOf(charge, "isGift") > 0,
            .param = TextOf(charge, "param"),
            .skipMonth = IntOf(charge, "skipMonth") > 0,
        });
    }
    return tables;
}

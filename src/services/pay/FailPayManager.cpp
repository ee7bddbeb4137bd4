#include <set>

#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "framework/base/WDebug.h"
#include "services/bridge/Branch.h"
#include "services/bridge/ServerAnswer.h"
#include "services/pay/CurrencyPacks.h"
#include "shop/gifts/PanelGiftJqr.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/gifts/PanelGiftXunKai.h"
#include "shop/gifts/PanelGiftZqLW.h"
#include "shop/rewards/PanelVip.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"

/// Grants the goods of orders that were paid without the game hearing of it. The Java side addresses its object by
/// name.
class FailPayManager : public Component {
public:
    std::string TextPayInfo;  // the editor reports these orders at start
    bool useJsonAny = false;

    /// Takes order counts by charge id: {"3":1,"11":2}
    void MissionOrders(const std::string& payInfo);

private:
    void OnCreate() override;

    std::set<std::string> waitingReports;
};

REGISTER(FailPayManager, Component, FIELDS(TextPayInfo, useJsonAny), CALLS(MissionOrders));

namespace {

constexpr float kSecondsBeforeGrant = 1.5f;
constexpr int kMaxLevelChargeId = 22;
constexpr int kBirthdayFragments = 10;

/// What a charge point sells. The currency comes with each order, the rest once.
struct Goods {
    int chargeId;
    const char* name;
    int coins;
    int diamonds;
    void (*grantOnce)();
};

void BuyUnlessOwned(RoleType roleType, int roleI) {
    if (!GameDataSave::BeHas(roleType, roleI)) {
        GameDataSave::BuyRole(roleType, roleI);
    }
}

void BuyMissingRoles(RoleType roleType, int count) {
    for (int roleI = 0; roleI < count; ++roleI) {
        BuyUnlessOwned(roleType, roleI);
    }
}

/// The flag must follow the key, or the pack could be bought again before the next start.
void MarkBought(int itemId, std::string_view key, bool& flag) {
    GameDataSave::BuyItem(itemId);
    LPlayerUtils::Save(key, 1);
    flag = true;
}

void GrantTankPack() {
    BuyMissingRoles(RoleType::T_Tank, Data::OrvuGiftCount);
    MarkBought(ItemID::Gift_CJ, "beBuyGiftCJ", PanelGiftRole1CJ::beBuyGiftCJ);
}

void GrantPlanePack() {
    BuyMissingRoles(RoleType::T_Plane, Data::BimiGiftCount);
    MarkBought(ItemID::Gift_WD, "beBuyGiftWD", PanelGiftRole2WD::beBuyGiftWD);
}

void GrantBirthdayPack() {
    LItemManager::Instance().AddItem(ItemID::SuiPian_RoleT_3, kBirthdayFragments);
    MarkBought(ItemID::Gift_Zq, "beBuyGiftZqLW", PanelGiftZqLW::beBuyGiftZqLW);
}

void GrantGoldVip() {
    BuyUnlessOwned(RoleType::T_Plane, 1);
    MarkBought(ItemID::VIP1, "beBuyVip1", PanelVip::beBuyVip1);
}

void GrantDiamondVip() {
    BuyUnlessOwned(RoleType::T_Tank, Data::DragonID);
    MarkBought(ItemID::VIP2, "beBuyVip2", PanelVip::beBuyVip2);
}

constexpr Goods kGoods[] = {
    {3, "阿朵合体", 0, 0, GrantTankPack},
    {5, "图哥礼物", 5000, 10, GrantBirthdayPack},
    {15, "开心红包", 3000, 300, [] { GameDataSave::BuyItem(ItemID::Gift_KX); }},
    {17, "金刚阿朵", 0, 0, [] { GameDataSave::BuyRole(RoleType::T_Tank, 3); }},
    {18, "龙神机甲", 0, 0, [] { GameDataSave::BuyRole(RoleType::T_Tank, 4); }},
    {19, "飞船阿墨", 0, 0, [] { GameDataSave::BuyRole(RoleType::T_Plane, 3); }},
    {20, "积木阿墨", 0, 0, [] { GameDataSave::BuyRole(RoleType::T_Plane, 4); }},
    {21, "支援礼包", 1000, 2, [] { MarkBought(ItemID::Gift_Jqr, "beBuyGiftJqr", PanelGiftJqr::beBuyGiftJqr); }},
    {23, "无敌阿墨", 0, 0, GrantPlanePack},
    {24, "黄金会员", 0, 20, GrantGoldVip},
    {25, "钻石会员", 0, 100, GrantDiamondVip},
    {28, "迅铠合体机甲", 0, 0, PanelGiftXunKai::BuyBack},
};

/// No count, however wrong, takes anything away.
void AddForEachOrder(int currency, int amount, int chargeCount) {
    const std::int64_t total = std::int64_t{amount} * chargeCount;
    if (total > 0) {
        LItemManager::Instance().AddItem(currency, static_cast<int>(std::min<std::int64_t>(total, kMaxInt)));
    }
}

void GrantMaxLevel() {
    const auto roleType = static_cast<RoleType>(LPlayerUtils::GetInt(Data::RECORD_MAXLEVELTYPE, 0));
    const int roleI = LPlayerUtils::GetInt(Data::RECORD_MAXLEVELID, 1);
    WDebug::WLog(fmt::format("补充快速满级_{}_:{}", TextOf(roleType), roleI));
    GameDataSave::AddMaxLevel(roleType, roleI);
}

/// A report may come before the game has read its roles. Buying one stores the hit points of all, which would be blank.
void ReadSavedGameIfUnread() {
    if (Data::self->SaveOf(RoleType::T_Tank, 0).MaxHp == 0) {
        GameDataSave::ReadGameData();
    }
}

void AddMissionPay(int chargeID, int chargeCount) {
    ReadSavedGameIfUnread();
    WDebug::WLog(fmt::format("chargeID_{}", chargeID), fmt::format("chargeCount_{}", chargeCount));
    if (chargeID == kMaxLevelChargeId) {
        GrantMaxLevel();
    }
    for (const CurrencyPack& pack : kCurrencyPacks) {
        if (pack.chargeId == chargeID) {
            WDebug::WLog(fmt::format("补充{}{}", pack.currency == Constants::COIN ? "金币" : "钻石", pack.amount));
            AddForEachOrder(pack.currency, pack.amount, chargeCount);
        }
    }
    for (const Goods& goods : kGoods) {
        if (goods.chargeId == chargeID) {
            WDebug::WLog(fmt::format("补充{}", goods.name));
            goods.grantOnce();
            AddForEachOrder(Constants::COIN, goods.coins, chargeCount);
            AddForEachOrder(Constants::DIAMOND, goods.diamonds, chargeCount);
        }
    }
}

/// Answers false if either is no number.
bool AddReportedOrder(std::string_view chargeID, std::string_view chargeCount) {
    const std::optional<int> id = ParseInt(chargeID);
    const std::optional<int> count = ParseInt(chargeCount);
    if (id && count) {
        AddMissionPay(*id, *count);
    }
    return id && count;
}

std::string_view WithoutEnds(std::string_view text) {
    return text.size() < 2 ? "" : text.substr(1, text.size() - 2);
}

void AnalysisByString(std::string_view payInfo) {
    WDebug::WLog(fmt::format("基础漏单信息_{}", payInfo));
    WDebug::WLog(fmt::format("漏单分割信息{}", WithoutEnds(payInfo)));
    for (const std::string& member : Split(WithoutEnds(payInfo), ",")) {
        const List<std::string> parts = Split(member, ":");
        if (parts.Count() < 2 || !AddReportedOrder(WithoutEnds(parts[0]), parts[1])) {
            return;
        }
    }
}

void AnalysisByJson(std::string_view payInfo) {
    const Json orders = Json::TryParse(payInfo).value_or(Json());
    if (!orders.IsObject()) {
        return;
    }
    for (const auto& [chargeID, count] : orders.Members()) {
        if (!AddReportedOrder(chargeID, ServerAnswer::TextOf(count))) {
            return;
        }
    }
}

}  // namespace

void FailPayManager::OnCreate() {
    if (Branch::IsEditor()) {
        MissionOrders(TextPayInfo);
    }
}

void FailPayManager::MissionOrders(const std::string& payInfo) {
    // Orders carry no id, so a repeated report can be told only while the first is still waiting.
    if (payInfo.empty() || !waitingReports.insert(payInfo).second) {
        return;
    }
    After(kSecondsBeforeGrant, [this, payInfo] {
        waitingReports.erase(payInfo);
        if (useJsonAny) {
            AnalysisByJson(payInfo);
        } else {
            AnalysisByString(payInfo);
        }
    });
}

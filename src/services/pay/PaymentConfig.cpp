/*
 * Looks up payment options through LPaymentConfigManager and hands out goods by item id. Two grant
 * paths share the pack table: GetItemGift gives a pack's contents with the caller's `buy` flag,
 * while GetItemBuyBack treats the item as a reward and answers its display name. Roles, energy and
 * plain coins or diamonds are handled by GetItemBuyBack alone.
 */
#include "services/pay/PaymentConfig.h"

#include "engine/core/Strings.h"
#include "services/log/LLog.h"
#include "services/pay/CurrencyPacks.h"
#include "shop/gifts/PanelGiftDino.h"
#include "shop/gifts/PanelGiftJqr.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/gifts/PanelGiftXunKai.h"
#include "shop/gifts/PanelGiftYSQ.h"
#include "shop/gifts/PanelGiftZqLW.h"
#include "shop/rewards/PanelVip.h"
#include "state/EnargyMgr.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"

namespace {

/// A pack or VIP level that knows its own goods.
struct Pack {
    int itemId;
    const char* rewardName;  // null if it cannot be won as a reward
    // Told whether the pack was bought; several entries ignore that or pass on a fixed false.
    void (*grant)(bool buy);
};

constexpr Pack kPacks[] = {
    {ItemID::VIP1, "黄金VIP", [](bool) { PanelVip::BuyVip(0, false); }},
    {ItemID::VIP2, "钻石VIP", [](bool) { PanelVip::BuyVip(1, false); }},
    {ItemID::Gift_CJ, "超级阿朵合体礼包", [](bool buy) { PanelGiftRole1CJ::BuyBack(buy); }},
    {ItemID::Gift_WD, "无敌阿墨变身礼包", [](bool buy) { PanelGiftRole2WD::BuyBack(buy); }},
    {ItemID::Gift_KX, "阿朵的开心红包", [](bool) { PanelGiftYSQ::BuyBack(false); }},
    {ItemID::Gift_Zq, "图哥的生日礼物", [](bool buy) { PanelGiftZqLW::BuyBack(buy); }},
    {ItemID::Gift_Jqr, nullptr, [](bool buy) { PanelGiftJqr::BuyBack(buy); }},
    {ItemID::Gift_Dino, "岩甲小队礼包", [](bool) { PanelGiftDino::BuyBack(); }},
    {ItemID::Gift_XunKai, nullptr, [](bool) { PanelGiftXunKai::BuyBack(); }},
};

const Pack* FindPack(int itemId) {
    // The first entry with the id wins, so an id belongs in the table once.
    const Pack* pack = std::ranges::find(kPacks, itemId, &Pack::itemId);
    return pack == std::end(kPacks) ? nullptr : pack;
}

void Grant(const Pack& pack, bool buy) {
    LLog::d(fmt::format("发放礼包:{}", pack.itemId));
    pack.grant(buy);
}

std::string NameOfItem(int itemId) {
    const LItem* item = LItemManager::Instance().GetItem(itemId);
    return item ? item->name : "";
}

}  // namespace

const LPayItem* PaymentConfig::GetPayConfigItem(int itemId, int count, DealPayReason reason, bool isBuy) {
    return LPaymentConfigManager::GetPayConfigItem(itemId, count, reason, isBuy);
}

const LPayItem* PaymentConfig::GetPayConfigItem(int itemId, DealPayReason reason) {
    return GetPayConfigItem(itemId, 1, reason, true);
}

const LPayConfigItem* PaymentConfig::GetPayConfig(int itemId) {
    return LPaymentConfigManager::GetPayConfig(itemId);
}

const LChargeItem* PaymentConfig::GetCharge(int chargeId) {
    return LPaymentConfigManager::GetCharge(chargeId);
}

void PaymentConfig::GetItemGift(int itemId, int /*count*/, bool buy) {
    if (const Pack* pack = FindPack(itemId)) {
        Grant(*pack, buy);
    }
    for (const CurrencyPack& pack : kCurrencyPacks) {
        // A bought pack adds no currency here. With `buy` false every matching row is added, so
        // one item id may have several rows.
        if (pack.itemId == itemId && !buy) {
            LItemManager::Instance().AddItem(pack.currency, pack.amount);
        }
    }
}

std::string PaymentConfig::GetItemBuyBack(int itemId, int num) {
    // A pack without a reward name is not granted here, though GetItemGift still grants it.
    if (const Pack* pack = FindPack(itemId); pack && pack->rewardName) {
        // Granted once with `buy` false, whatever `num` is.
        Grant(*pack, false);
        return pack->rewardName;
    }
    // A negative `roleI` marks an id that is no role. A role the player already has is not given
    // again and goes on to the switch.
    if (const Role role = ItemID::GetRole(itemId); role.roleI >= 0 && !GameDataSave::BeHas(itemId)) {
        GameDataSave::BuyRole(role.roleType, role.roleI);
        return NameOfItem(itemId);
    }
    switch (itemId) {
        case Constants::DIAMOND:
        case Constants::COIN:
            LItemManager::Instance().AddItem(itemId, num);
            // A `num` of 50 gives the item's name followed by "X50".
            return fmt::format("{}X{}", NameOfItem(itemId), num);
        case ItemID::Physical:
            EnargyMgr::self->AddEnargy(num);
            return fmt::format("体力X{}", num);
        case ItemID::SuiPian_RoleT_3:
        case ItemID::SuiPian_RoleT_4:
        case ItemID::SuiPian_RoleP_3:
        case ItemID::SuiPian_RoleP_4:
            LItemManager::Instance().AddItem(itemId, num);
            // The count is added to the items but left out of the name, unlike for coins and
            // diamonds.
            return NameOfItem(itemId);
        default:
            return "";
    }
}

/*
 * Spends the price of a turn and counts turns against the daily cap. The caller owns the count,
 * the day and the storage keys, so `LoadToday` must run before the count is tested, shown or
 * raised.
 */
#include "shop/lucky/LuckyTurns.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Store.h"
#include "engine/ui/Text.h"
#include "flow/boot/InitSet.h"
#include "services/log/LogData.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/prompts/PanelRMBTips.h"
#include "state/SpecialUser.h"
#include "state/items/LItemManager.h"

namespace LuckyTurns {

bool Spend(PayTypeEnum payType, int amount, int forItemId) {
    const LogData reason = LogData::Get(LPayReason::购买物品, forItemId, 1);
    return LItemManager::Instance().UseItem(ItemID::GetPayTypeItemId(payType), amount, reason);
}

void OfferMore(PayTypeEnum payType, std::function<void()> afterPurchase) {
    // A pay type other than diamonds is treated as coins.
    const int currency = payType == PayTypeEnum::Diamond ? Constants::DIAMOND : Constants::COIN;
    if (IsSpecialUser()) {
        PanelGiftNoNormal::OpenPanel(currency, RoleType::T_Tank, 0, std::move(afterPurchase));
    } else {
        PanelRMBTips::OpenPanel(currency, false);
    }
}

int DailyCap() {
    return InitSet::self ? InitSet::self->LimitLuckNum : 0;
}

bool IsCapped(int turnsToday) {
    // With a cap of 5, the fifth turn is allowed at a count of 4, and a count of 5 is capped.
    return DailyCap() > 0 && turnsToday >= DailyCap();
}

void LoadToday(std::string_view countKey, std::string_view dayKey, int& turnsToday, float& day) {
    turnsToday = Store::GetInt(countKey, 0);
    day = Store::GetFloat(dayKey, 0);
    const auto today = static_cast<float>(DateTime::Now().DayOfYear());
    // Days of the year are small whole numbers, which a float holds exactly, so comparing them is
    // reliable.
    if (day != today) {
        turnsToday = 0;
        day = today;
        Store::SetInt(countKey, turnsToday);
        Store::SetFloat(dayKey, day);
    }
}

void AddTurn(std::string_view countKey, int& turnsToday) {
    ++turnsToday;
    Store::SetInt(countKey, turnsToday);
}

void ShowTurnsLeft(Text& label, int turnsToday, std::string_view lead, std::string_view capped) {
    if (DailyCap() <= 0) {
        label.Owner().Hide();
        return;
    }
    // A cap of 5 with 2 turns taken shows 3.
    label.SetText(IsCapped(turnsToday) ? std::string(capped) : fmt::format("{}{}次", lead, DailyCap() - turnsToday));
    label.Owner().Show();
}

}  // namespace LuckyTurns

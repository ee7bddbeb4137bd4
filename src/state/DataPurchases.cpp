// Data: buying roles and raising their levels.

#include "engine/core/Log.h"
#include "framework/base/WDebug.h"
#include "framework/ui/UiMgr.h"
#include "hud/results/PanelGameFail.h"
#include "hud/results/PanelGameSuccess.h"
#include "hud/results/SettleBtnContrl.h"
#include "menus/hubs/RoleScreen.h"
#include "menus/roles/PanelUpdate.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/pay/Payment.h"
#include "services/pay/PaymentConfig.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/gifts/PanelGiftXunKai.h"
#include "shop/prompts/PanelRMBTips.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/SpecialUser.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"
#include "state/tables/RoleCostData.h"

namespace {

// Goes into the log reason for a maximum-level purchase; the price does not depend on it.
constexpr int kMaxLevelPage = 22;

// Follow-ups are optional, so an empty one is skipped instead of being called.
void CallIfGiven(const Data::Action& action) {
    if (action) {
        action();
    }
}

// The test is "at least", so a stored level above the maximum counts as finished too. Both upgrade
// paths ask this before they look up a price.
bool IsAtMaxLevel(RoleType roleType, int roleI) {
    return GameDataSave::GetLevel(roleType, roleI) >= RoleCostData::self->MaxLevel;
}

/// Spends the price and runs `paid`. A player who is short is shown a way to get more; after buying a pack the price
/// is tried once more.
void PayOrPrompt(PayTypeEnum costType, int costnums, const LogData& reason, const Data::Action& paid) {
    // Captures by value because the gift panel can call this after PayOrPrompt has returned, when
    // the references `reason` and `paid` may no longer be valid.
    const auto tryToPay = [=] {
        // `paid` runs only after UseItem has taken the price, so a failed payment changes nothing.
        // The answer tells the gift panel's retry whether it worked.
        const bool isPaid = LItemManager::Instance().UseItem(ItemID::GetPayTypeItemId(costType), costnums, reason);
        if (isPaid) {
            paid();
        }
        return isPaid;
    };
    if (tryToPay()) {
        return;
    }
    // Every price type other than Diamond is prompted for as coins.
    const int currency = costType == PayTypeEnum::Diamond ? Constants::DIAMOND : Constants::COIN;
    if (IsSpecialUser()) {
        // The retry goes along with the pack offer. The ordinary prompt below gets no callback, so
        // there the player has to start the purchase again.
        PanelGiftNoNormal::OpenPanel(currency, RoleType::T_Tank, 0, tryToPay);
    } else {
        PanelRMBTips::OpenPanel(currency, false);
    }
}

// Returns before the purchase is decided: `grant` runs later, from the payment's answer, and only
// on the success code. The answer therefore holds its own copies of the role index and the action.
void BuyWithMoney(int payItem, int roleI, const Data::Action& grant) {
    const auto answered = [=](const PayResult& result, int, int) {
        if (result.code == PayResultCode::计费成功) {
            WDebug::WLog(fmt::format("计费成功获取角色{}", roleI));
            grant();
        }
    };
    Payment::GetInstance().CallBuyItemCharge(payItem, answered, payItem, 1, LPayReason::购买物品, true);
}

// Fits any panel type with these members. `self` is used only while the panel is active.
template <class Panel>
void RedrawResultScreen() {
    if (Panel::bePanelActive()) {
        Panel::self->settleBtnContrl->updateBtn();
    }
}

}  // namespace

// The price type picks one of three routes: a details panel, real money, or an item such as coins
// or diamonds. The last two share `grant`, so both add the role in the same way.
void Data::unLockGameRoleBuy(RoleType roleType, int roleI, Action successAction, Action) {
    const CostDatas price = RoleCostData::self->CostOf(roleType, roleI).buyRoleCost;
    // The role is added before the follow-up runs, so the follow-up already finds it owned, with
    // its hit points set.
    const Action grant = [=] {
        GameDataSave::BuyRole(roleType, roleI);
        CallIfGiven(successAction);
    };
    if (price.costType == PayTypeEnum::查看详情) {
        UiMgr::self->OpenPanel("PanelGifXunKai", [=] { PanelGiftXunKai::successCalllBack = successAction; });
    } else if (price.costType == PayTypeEnum::RMB) {
        BuyWithMoney(static_cast<int>(price.buyItemId), roleI, grant);
    } else {
        const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::GetRoleItemID(roleType, roleI), 1);
        PayOrPrompt(price.costType, price.costNum, reason, grant);
    }
}

// At the maximum level this returns at once, without running the follow-up.
void Data::upLVGameRoleBuy(RoleType roleType, int roleI, bool beFree, Action successAction, Action) {
    if (IsAtMaxLevel(roleType, roleI)) {
        return;
    }
    // The current level is the index: a role at level 3 pays upLVCost[3] to reach level 4. The
    // check above keeps a role at the maximum from looking up a price.
    const CostDatas price = RoleCostData::self->upLVCost[GameDataSave::GetLevel(roleType, roleI)];
    const bool isByVideo = price.costType == PayTypeEnum::视频免费;
    if (isByVideo && VideoPlayerManager::self && VideoPlayerManager::self->IsVideoReady(VideoPosition::免费升级)) {
        // A level watched for is a level like any other: the buyer's follow-up runs too (the relive panel keeps its
        // wreck at no hit points through it).
        VideoPlayerManager::PlayVideoAds(VideoPosition::免费升级,
                                         RaiseLevel(roleType, roleI, std::move(successAction)));
        return;
    }
    // Reached by a video price too when no video is ready; isByVideo then makes NormalUplevel
    // charge coins. Moving successAction is fine here because the video branch has returned.
    NormalUplevel(roleType, roleI, beFree, price.costType, price.costNum, ItemID::GetRoleItemID(roleType, roleI),
                  std::move(successAction), {}, isByVideo);
}

void Data::NormalUplevel(RoleType roleType, int roleI, bool beFree, PayTypeEnum costType, int costnums, int roleItemID,
                         Action successAction, Action, bool isVideoFalse) {
    const Action raise = RaiseLevel(roleType, roleI, std::move(successAction));
    if (beFree) {
        raise();
        return;
    }
    const LogData reason = LogData::Get(LPayReason::升级物品, roleItemID, 1);
    // Only the currency is replaced, not the amount: a video price with costNum 500 costs 500
    // coins.
    PayOrPrompt(isVideoFalse ? PayTypeEnum::Coin : costType, costnums, reason, raise);
}

// Nothing is raised here. The returned action does it when run, after a video, a payment or at
// once for a free level, and calls `then` last so that it sees the new level and hit points.
Data::Action Data::RaiseLevel(RoleType roleType, int roleI, Action then) {
    return Guarded([this, roleType, roleI, then = std::move(then)] {
        UPRoleLv(roleType, roleI, false);
        CallIfGiven(then);
    });
}

void Data::maxLVGameRoleBuy(RoleType roleType, int roleI, Action successAction, Action) {
    if (IsAtMaxLevel(roleType, roleI)) {
        return;
    }
    // The recovery of missed orders finds the role here.
    LPlayerUtils::Save(RECORD_MAXLEVELID, roleI);
    // The index alone is ambiguous, since tanks and planes are both counted from 0.
    LPlayerUtils::Save(RECORD_MAXLEVELTYPE, static_cast<int>(roleType));

    // The price comes from the payment configuration and not from upLVCost, and it is paid in
    // diamonds whatever level the role starts from.
    const LPayItem* option = PaymentConfig::GetPayConfigItem(ItemID::MaxLevel, 1, DealPayReason::购买, true);
    if (!option) {
        Log::Error("the pay configuration has no price for item {}", ItemID::MaxLevel);
        return;
    }
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::MaxLevel, 1, kMaxLevelPage);
    if (!LItemManager::Instance().UseItem(Constants::DIAMOND, option->priceInDiamond, reason)) {
        PanelRMBTips::OpenPanel(Constants::DIAMOND, false);
        return;
    }
    UPRoleLv(roleType, roleI, true);
    CallIfGiven(successAction);
}

// The order matters: UpdateLvRoleHp reads the stored level to work out the new maximum, and the
// panels then draw the result. If a level lifts the maximum from 100 to 120, a role at 60 hit
// points goes to 80.
void Data::UPRoleLv(RoleType roleType, int roleI, bool beMax) {
    if (beMax) {
        GameDataSave::AddMaxLevel(roleType, roleI);
    } else {
        GameDataSave::AddLevel(roleType, roleI);
    }
    UpdateLvRoleHp(roleType, roleI, true);
    ShowUpdateUI();
}

// Redraws only what is open, so it can be called after any change to a role; GameDataSave::BuyRole
// uses it as well.
void Data::ShowUpdateUI() {
    RoleScreen::RefreshShown();
    if (PanelUpdate::bePanelActive()) {
        PanelUpdate::self->showDetials();
    }
    RedrawResultScreen<PanelGameSuccess>();
    RedrawResultScreen<PanelGameFail>();
}

/*
 * Prices, sells and grants the gift packs, and holds the helpers that their panels share. A pack
 * that is sold once is tracked by a bool that the caller owns: SellOnce refuses when told it is
 * set, and MarkBought sets it together with its stored key. GrantRoles and CheckRoles end in the
 * same two steps, BuyItem and MarkBought, so whichever first finds the roles complete records the
 * pack and the other then leaves it alone.
 */
#include "shop/gifts/GiftPack.h"

#include "engine/core/Log.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/Panel.h"
#include "menus/garage/PanelCarport.h"
#include "services/pay/Payment.h"
#include "services/pay/PaymentConfig.h"
#include "services/sdk/TarvelManager.h"
#include "shop/prompts/PanelRMBTips.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"

namespace GiftPack {

const LPayItem* PriceOf(int itemId) {
    return PaymentConfig::GetPayConfigItem(itemId, 1, DealPayReason::购买, true);
}

bool SpendDiamonds(int itemId, const LPayItem* price) {
    if (!price) {
        Log::Error("the pay configuration has no price for item {}", itemId);
        return false;
    }
    const LogData reason = LogData::Get(LPayReason::购买物品, itemId, 1, kGiftPage);
    if (!LItemManager::Instance().UseItem(Constants::DIAMOND, price->priceInDiamond, reason)) {
        PanelRMBTips::OpenPanel(Constants::DIAMOND, false);
        return false;
    }
    return true;
}

void BuyWithMoney(int itemId, std::function<void()> paid) {
    Payment::GetInstance().CallBuyItemCharge(
        itemId, [paid = std::move(paid)](const PayResult&, int, int) { Run(paid); }, itemId, 1, LPayReason::购买物品,
        true);
}

void SellOnce(int itemId, bool isBought, const Ref<StackedPanel>& panel, void (*grant)(bool),
              std::function<void()> success) {
    if (isBought) {
        UiMgr::Toast("您已拥有这个礼包");
        return;
    }
    // The panel is tested only when the payment succeeds, since the player may have closed it by
    // then. The grant comes first and does not depend on it.
    BuyWithMoney(itemId, [panel, grant, success = std::move(success)] {
        grant(true);
        if (panel && panel->Owner().IsActive()) {
            panel->exitPanel();
        }
        Run(success);
    });
}

void ShowMonthCaption(const Ref<Object>& normalText, const Ref<Object>& monthText, int chargeId) {
    const bool showsMonth = TarvelManager::GetInstance().GetIsShowMonthGiftInfo(chargeId);
    // A panel may lack either text; where both exist, exactly one is shown.
    if (monthText) {
        monthText->SetActive(showsMonth);
    }
    if (normalText) {
        normalText->SetActive(!showsMonth);
    }
}

void MarkBought(std::string_view key, bool& flag) {
    flag = true;
    LPlayerUtils::Save(key, 1);
}

void GrantRoles(const RolePack& pack, bool& bought) {
    if (bought) {
        return;
    }
    for (int roleI = 0; roleI < pack.count; ++roleI) {
        if (!GameDataSave::BeHas(pack.roleType, roleI)) {
            GameDataSave::BuyRole(pack.roleType, roleI);
            // The refresh may lead a screen to call CheckRoles. With a count of 3 and roles 0 and
            // 1 owned, such a call after role 2 finds all three and sets the shared flag, so
            // BuyItem must not run a second time below.
            Data::self->ShowUpdateUI();
        }
    }
    // A screen that asked for the pack while its last role came in has already counted it as bought.
    if (bought) {
        return;
    }
    GameDataSave::BuyItem(pack.itemId);
    MarkBought(pack.key, bought);
}

bool CheckRoles(const RolePack& pack, bool& bought) {
    if (bought) {
        return true;
    }
    for (int roleI = 0; roleI < pack.count; ++roleI) {
        if (!GameDataSave::BeHas(pack.roleType, roleI)) {
            return false;
        }
    }
    // Asking has an effect: the first call that finds every role owned records the pack, and later
    // calls return at the top.
    GameDataSave::BuyItem(pack.itemId);
    MarkBought(pack.key, bought);
    return true;
}

void RouteClicks(const Component& panel, std::initializer_list<Ref<Object>> buttons,
                 std::function<void(Object&)> click) {
    // One function serves all the buttons, so click has to tell them apart by the object it
    // receives, for example with Is.
    const auto heard = panel.Guarded([click = std::move(click)](Object& clicked) {
        PlaySound(&SoundEffectMgr::E_Btn_Back);
        click(clicked);
    });
    for (const Ref<Object>& button : buttons) {
        if (button) {
            EventTriggerListener::Get(button)->onClick = heard;
        }
    }
}

bool IsGarageShown() {
    return PanelCarport::self && PanelCarport::self->Owner().IsActive();
}

void PlaySound(AudioClip SoundEffectMgr::*clip) {
    // The clip comes as a pointer to a member, so callers can name it before the manager exists;
    // it is resolved only after this test.
    if (SoundEffectMgr::self) {
        SoundEffectMgr::self->SetPlayEffectAC((*SoundEffectMgr::self).*clip);
    }
}

void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace GiftPack

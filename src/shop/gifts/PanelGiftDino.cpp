/*
 * Sells a pack of one tank and one plane for money. OnOpened fills in the price, BtnBuy starts the
 * payment, and the success callback runs BuyBack, which adds both roles and stores the key that
 * CheckCanBuy reads.
 */
#include "shop/gifts/PanelGiftDino.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "framework/ui/ClickRouter.h"
#include "services/pay/LPayItem.h"
#include "shop/gifts/GiftPack.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"

REGISTER(PanelGiftDino, StackedPanel, FIELDS(priceText_YG, priceText_KS, normalBtnText, monthBtnText, renderLight),
         STATE(self), CALLS(BtnBuy, ClosePanel, CheckCanBuy), CALL_AS("OpenPanel", [] {
             PlayClickSound();
             UiMgr::self->OpenPanel(PanelGiftDino::kPanelName);
         }));

namespace {

constexpr int kTank = 4;
constexpr int kPlane = 5;

}  // namespace

// Called from a callback that may outlive the panel, so it must not depend on one.
void PanelGiftDino::BuyBack() {
    GameDataSave::BuyRole(RoleType::T_Tank, kTank);
    GameDataSave::BuyRole(RoleType::T_Plane, kPlane);
    LPlayerUtils::Save(HaveGiftDino, 1);
}

bool PanelGiftDino::CheckCanBuy() {
    // Owning both roles rules out the sale even if the pack was never bought; owning only the tank
    // does not.
    const bool ownsBoth =
        GameDataSave::BeHas(RoleType::T_Tank, kTank) && GameDataSave::BeHas(RoleType::T_Plane, kPlane);
    return LPlayerUtils::GetInt(HaveGiftDino, 0) != 1 && !ownsBoth;
}

void PanelGiftDino::OnOpened() {
    renderLight->SetActive(!GiftPack::IsGarageShown());
    const LPayItem* price = GiftPack::PriceOf(ItemID::Gift_Dino);
    // Without a price the labels and captions stay as they were.
    if (!price) {
        return;
    }
    const LItem* item = LItemManager::Instance().GetItem(ItemID::Gift_Dino);
    const std::string text = fmt::format("花费{}元购买{}", price->priceInRMB, item ? item->name : "");
    priceText_YG->SetText(text);
    priceText_KS->SetText(text);
    GiftPack::ShowMonthCaption(normalBtnText, monthBtnText, price->chargeId);
}

void PanelGiftDino::BtnBuy() {
    PlayClickSound();
    // If the panel is gone when the payment succeeds, the roles are still granted and only the
    // hiding is skipped.
    GiftPack::BuyWithMoney(ItemID::Gift_Dino, [panel = Ref<PanelGiftDino>(this)] {
        WDebug::WLog("购买岩甲小队礼包成功");
        BuyBack();
        if (panel) {
            UiMgr::self->HidePanel(kPanelName);
        }
    });
}

void PanelGiftDino::ClosePanel() {
    PlayClickSound();
    UiMgr::self->HidePanel(kPanelName);
}

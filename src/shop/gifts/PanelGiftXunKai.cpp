/*
 * Sells a tank and a plane together for diamonds, over a preview movie. OnOpened looks up the
 * price and starts the countdown that Update runs until closing is allowed. ClickSure spends,
 * grants both roles through BuyBack, runs the waiting success step and then asks Close to hide the
 * panel.
 */
#include "shop/gifts/PanelGiftXunKai.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "flow/video/VideoPlayManager.h"
#include "framework/ui/ClickRouter.h"
#include "services/pay/LPayItem.h"
#include "services/sdk/TarvelManager.h"
#include "shop/gifts/GiftPack.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/storage/RecordKey.h"
#include "state/storage/SaveDataManager.h"

REGISTER(PanelGiftXunKai, StackedPanel, FIELDS(BuyObj, videoPlay, videoPlay_ios, diaCountText),
         STATE(self, CanCancel, delayTime), CALLS(ClickSure, ClickClose, CanClickCancle));

void PanelGiftXunKai::BuyBack() {
    GameDataSave::BuyRole(RoleType::T_Tank, Data::XunKaiSaiCheID);
    GameDataSave::BuyRole(RoleType::T_Plane, Data::XunKaiFeiJiID);
    SaveDataManager::SaveData(RecordKey::IsBuyXunKaiGift, true);
}

bool PanelGiftXunKai::CheckBuy() {
    // Owning just one role, say the tank, does not count as bought, so the pack can still be sold.
    return SaveDataManager::ReadData<bool>(RecordKey::IsBuyXunKaiGift, false) ||
           (GameDataSave::BeHas(RoleType::T_Plane, Data::XunKaiFeiJiID) &&
            GameDataSave::BeHas(RoleType::T_Tank, Data::XunKaiSaiCheID));
}

void PanelGiftXunKai::OnOpened() {
    self = this;
    CanCancel = false;
    delayTime = 1;
    videoPlay->ShowVide();
    videoPlay_ios->Hide();
    payItem = GiftPack::PriceOf(ItemID::Gift_XunKai);
    // With no price entry, the buy object and the amount stay as they were.
    if (payItem) {
        BuyObj->SetActive(!TarvelManager::GetInstance().GetIsShowMonthGiftInfo(payItem->chargeId));
        diaCountText->SetText(std::to_string(payItem->priceInDiamond));
    }
}

void PanelGiftXunKai::Update() {
    if (CanCancel) {
        return;
    }
    // Counted in real time, so game speed does not matter. From 1, frames of 0.4 seconds leave
    // 0.6, 0.2 and -0.2, and the third one unlocks.
    delayTime -= Time::RealDelta();
    if (delayTime <= 0) {
        CanCancel = true;
    }
}

void PanelGiftXunKai::ClickClose() {
    if (CanCancel) {
        PlayClickSound();
    }
    Close();
}

void PanelGiftXunKai::Close() {
    if (!CanCancel) {
        return;
    }
    videoPlay->HideVideo();
    UiMgr::self->HidePanel(kPanelName);
}

void PanelGiftXunKai::ClickSure() {
    PlayClickSound();
    // Already bought, by an earlier press or elsewhere: the roles are owned, so nothing more is sold.
    if (CheckBuy()) {
        Close();
        return;
    }
    if (!GiftPack::SpendDiamonds(ItemID::Gift_XunKai, payItem)) {
        return;
    }
    BuyBack();
    if (successCalllBack) {
        // The step is static and outlives the panel, so it is taken out and cleared before it
        // runs. It then runs once per purchase, and a new step that it sets itself is not wiped
        // afterwards.
        const std::function<void()> success = std::move(successCalllBack);
        successCalllBack = nullptr;
        success();
    }
    Close();
}

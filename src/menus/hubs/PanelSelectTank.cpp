/*
 * Opens the hub for the tank and routes the player to the plane hub, the chapters, the main menu
 * or a side panel. showSelectChapter remembers an arrival from the chapters and decides where both
 * the forward and the back button lead. Most ways out close the hub first, so a side panel that
 * fails to open has to bring it back. Gifts are pushed at opening, unless the caller rules them
 * out.
 */
#include "menus/hubs/PanelSelectTank.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "menus/collection/CardPanel2.h"
#include "menus/collection/PartnerPort.h"
#include "menus/garage/CarportRoles.h"
#include "menus/garage/PanelCarport.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/main/PanelMainMenu.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/channels/LChannelID.h"
#include "services/log/Logment.h"
#include "services/pay/LMonthGiftManager.h"
#include "services/pay/Payment.h"
#include "services/sdk/TarvelManager.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/ShowGiftBox.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "shop/rewards/MonthGiftManager.h"
#include "state/collection/MyDataSup.h"
#include "state/storage/RecordKey.h"
#include "state/storage/SaveDataManager.h"

REGISTER(PanelSelectTank, RoleHub, FIELDS(playerBtnUI, monthGiftImg), STATE(self, isShowVideoGift),
         CALLS(ShowCardPanel, ShowPartnerPanel, BuyPlayerGift, OpenMonthGiftPanel, OpenRewardPanel, ShowMonthGiftBtn),
         CALL_AS("OpenPanel", [] { PanelSelectTank::OpenPanel(false, false, false, false); }),
         CALL_AS("OpenPanel",
                 [](bool fromChapters) { PanelSelectTank::OpenPanel(fromChapters, false, false, false); }));

namespace {

constexpr float kReturnSeconds = 0.5f;  // without clicks, after the plane hub
constexpr float kVideoGiftDelay = 0.5f;
constexpr int kFirstCard = 1001;

/// If the panel does not open the hub comes back, so that the player is never left without a screen.
void OpenInPlaceOfHub(const std::string& panelName) {
    UiMgr::self->OpenPanel(panelName);
    if (!UiMgr::self->IsPanelOpen(panelName)) {
        // Keeps the chapter route, skips ChooseRole because the choice is already made, and pushes
        // no gift for what is only a return.
        PanelSelectTank::OpenPanel(PanelSelectTank::self->showSelectChapter, true, false, true);
    }
}

}  // namespace

void PanelSelectTank::OnOpened() {
    RoleHub::OnOpened();
    // Clicks start locked. After the plane hub they come back 0.5 seconds after the camera move's
    // callback.
    canClick = false;
    ShowMonthGiftBtn();
}

void PanelSelectTank::openPanel(bool fromChapters, bool showproperty, bool bebackplane, bool isFromCJQv) {
    Owner().Show();
    VideoPlayerManager::PlayVideoAds(VideoPosition::选坦克界面插屏);
    if (!showproperty) {
        ChooseRole();
    }
    showSelectChapter = fromChapters;
    if (bebackplane) {
        // The carousel changes its roles only in the callback, while the details below are
        // refreshed without waiting for the camera.
        PanelCarport::self->setCameraMoveChange(CameraMoveType::坦克界面, [this] {
            Carousel().ShowChangeRoles(Selection());
            After(kReturnSeconds, [this] { canClick = true; });
        });
        showDetials(false);
    } else {
        EnterGarage(true);
    }
    PointAtStartInNewGame();
    if (!isFromCJQv) {
        ShowPushGift();
    }
}

void PanelSelectTank::showDetials(bool change) {
    RoleHub::showDetials(change);
    playerBtnUI->SetActive(!PanelGiftRole1CJ::CheckBuy());
}

void PanelSelectTank::ShowPushGift() {
    // The video gift needs all three: not yet bounced, not yet received, and a video at hand.
    // Otherwise the ordinary gift box gets its turn, so one opening never asks for both.
    if (!isShowVideoGift && !SaveDataManager::ReadData<bool>(RecordKey::IsGetVideoGift) &&
        VideoPlayerManager::self->IsHaveVideo(VideoPosition::视频礼包)) {
        After(kVideoGiftDelay, [this] { BounceVideoPanel(); });
    } else {
        ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank);
    }
}

void PanelSelectTank::BounceVideoPanel() {
    UiMgr::self->OpenPanel("PanelVideoGift");
    // Set here and not when the delay starts, so an offer that never got to open does not count as
    // shown.
    isShowVideoGift = true;
}

void PanelSelectTank::GoOn() {
    Logment::GetInstance().SendPageLog(false, "坦克选择界面", showSelectChapter ? "关卡界面" : "阿墨飞机选择界面");
    if (showSelectChapter) {
        GoToChapters();
    } else {
        exitPanel();
        // The garage camera is left on because the plane hub moves it on from here; the third
        // argument asks for that move.
        PanelSelectPlane::OpenPanel(false, false, true, false);
    }
}

void PanelSelectTank::BtnBack() {
    if (showSelectChapter) {
        GoBackToChapters();
        return;
    }
    Logment::GetInstance().SendPageLog(false, "返回按钮", "开始界面");
    exitPanel();
    // Unlike the plane hub, the main menu does not use the garage camera, so it is switched off
    // first.
    PanelCarport::self->SetPortCamera(false);
    PanelMainMenu::OpenPanel(false);
}

void PanelSelectTank::ShowCardPanel() {
    exitPanel();
    const int unclaimed = MyDataSup::GetNotRewardCard();
    // Starts at a card whose reward is still unclaimed: 1005 stays 1005, while 0 means that there
    // is none and gives 1001. It is set before the panel opens, so that the panel can read it.
    CardPanel2::CurShowCardID = unclaimed != 0 ? unclaimed : kFirstCard;
    OpenInPlaceOfHub("CardPanel2");
}

void PanelSelectTank::ShowPartnerPanel() {
    exitPanel();
    // The garage camera goes off before the partners' scene comes on, so that the two do not show
    // together.
    PanelCarport::self->SetPortCamera(false);
    PartnerPort::SetPartnerScene(true);
    OpenInPlaceOfHub("PartnerPanel");
}

void PanelSelectTank::BuyPlayerGift() {
    exitPanel();
    // The last argument of the reopening keeps ShowPushGift from following one gift panel with
    // another.
    PanelGiftRole1CJ::OpenPanel(false, {}, [] { OpenPanel(false, false, false, true); });
}

void PanelSelectTank::OpenMonthGiftPanel() {
    UiMgr::self->OpenPanel("MonthGiftPanel");
}

void PanelSelectTank::OpenRewardPanel() {
    UiMgr::self->OpenPanel("ShowGet_Window", [] {
        ItemRewardWindow::isShowItem = false;
        ItemRewardWindow::curCardID = kFirstCard;
    });
}

void PanelSelectTank::ShowMonthGiftBtn() {
    const Payment& payment = Payment::GetInstance();
    // The picture's parent is the whole button, so hiding it takes the picture along.
    const Ref<Object> button = monthGiftImg->Owner().Parent();
    // One of these is enough to hide the button: a CT card, a CT channel, no internet or no month
    // gift. Past them, a CM or CU card shows it, and with neither card it keeps the state it had.
    if (payment.GetIsCTCard() || LChannelID::IsCT() || !TarvelManager::GetInstance().GetIsHaveInternet() ||
        !LMonthGiftManager::GetHasMonthGift()) {
        button->Hide();
    } else if (payment.GetIsCMCard() || payment.GetIsCUCard()) {
        button->Show();
        // The manager may not exist yet; the button then appears with the picture it already has.
        if (MonthGiftManager::self) {
            monthGiftImg->sprite = MonthGiftManager::self->btnImg;
            // Follows the new sprite, whose size may differ from the old one's.
            monthGiftImg->SetNativeSize();
        }
    }
}

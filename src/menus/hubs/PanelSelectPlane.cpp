/*
 * Opens the hub for the plane and leads on to the chapters or back to the screen before. A player
 * who comes from the tank hub sees the camera move across, and clicks wait for that move's
 * callback; otherwise the shared garage entry is used. An advertisement is requested at each
 * opening, and the gift box follows unless the caller rules it out.
 */
#include "menus/hubs/PanelSelectPlane.h"

#include "engine/reflect/Register.h"
#include "framework/ui/ClickRouter.h"
#include "menus/garage/PanelCarport.h"
#include "menus/hubs/PanelSelectTank.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/log/Logment.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/gifts/ShowGiftBox.h"

REGISTER(PanelSelectPlane, RoleHub, FIELDS(panelBtnUI), STATE(self), CALLS(BtnBuyPanelGift),
         CALL_AS("OpenPanel", [] { PanelSelectPlane::OpenPanel(false, false, false, false); }),
         CALL_AS("OpenPanel",
                 [](bool fromChapters) { PanelSelectPlane::OpenPanel(fromChapters, false, false, false); }));

void PanelSelectPlane::openPanel(bool fromChapters, bool showproperty, bool bebacktank, bool isFromCJQv) {
    if (!showproperty) {
        ChooseRole();
    }
    VideoPlayerManager::PlayVideoAds(VideoPosition::选飞机界面插屏);
    Owner().Show();
    showSelectChapter = fromChapters;
    if (bebacktank) {
        canClick = false;
        PanelCarport::self->setCameraMoveChange(CameraMoveType::飞机界面, [this] { canClick = true; });
        showDetials(true);
    } else {
        EnterGarage(!showproperty);
    }
    PointAtStartInNewGame();
    if (!isFromCJQv) {
        ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectPlane);
    }
}

void PanelSelectPlane::showDetials(bool change) {
    RoleHub::showDetials(change);
    // The pack is offered only while it is not bought and a video for it is available.
    panelBtnUI->SetActive(!PanelGiftRole2WD::CheckBuy() &&
                          VideoPlayerManager::self->IsHaveVideo(VideoPosition::无敌阿墨礼包));
}

void PanelSelectPlane::GoOn() {
    Logment::GetInstance().SendPageLog(false, "开始", "关卡界面");
    GoToChapters();
}

void PanelSelectPlane::BtnBack() {
    if (showSelectChapter) {
        GoBackToChapters();
        return;
    }
    Logment::GetInstance().SendPageLog(false, "返回按钮", "阿朵坦克选择界面");
    exitPanel();
    // The third argument tells the tank hub that the player returns from here, so it moves the
    // camera back.
    PanelSelectTank::OpenPanel(false, false, true, false);
}

void PanelSelectPlane::BtnBuyPanelGift() {
    PlayClickSound();
    PanelGiftRole2WD::OpenPanel(false, {});
}

/*
 * Gives a pack of planes for watching a number of videos. BtnBuy plays one video, and CountVideo
 * then adds it to the count of this video position. While videos are still due it only refreshes
 * the button; at none left it grants the pack, closes the panel and runs the caller's step. The
 * count is held by VideoPlayerManager, not by the panel, so closing the panel does not take it
 * away.
 */
#include "shop/gifts/PanelGiftRole2WD.h"

#include "engine/reflect/Register.h"
#include "hud/results/PanelGameSuccess.h"
#include "services/ads/VideoBtn.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/pay/PaymentConfig.h"
#include "shop/gifts/GiftPack.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"

REGISTER(PanelGiftRole2WD, FormBase, FIELDS(btnBack, btnBuy_YG, giftVideoBtn), STATE(self, beBuyGiftWD, beSuccessPop),
         CALLS(BtnBuy), CALL_AS("OpenPanel", [] { PanelGiftRole2WD::OpenPanel(false, {}); }),
         CALL_AS("OpenPanel", [](bool successpop) { PanelGiftRole2WD::OpenPanel(successpop, {}); }));

namespace {

constexpr GiftPack::RolePack kPack{ItemID::Gift_WD, RoleType::T_Plane, Data::BimiGiftCount, "beBuyGiftWD"};
constexpr VideoPosition kVideo = VideoPosition::无敌阿墨礼包;

}  // namespace

bool PanelGiftRole2WD::CheckBuy() {
    return GiftPack::CheckRoles(kPack, beBuyGiftWD);
}

void PanelGiftRole2WD::OpenPanel(bool successpop, const std::function<void()>& successAction) {
    if (FindOrCreate()) {
        self->openPanel(successpop, successAction);
    }
}

void PanelGiftRole2WD::BuyBack(bool /*buy*/) {
    GiftPack::GrantRoles(kPack, beBuyGiftWD);
}

void PanelGiftRole2WD::OnCreate() {
    GiftPack::RouteClicks(*this, {btnBack, btnBuy_YG}, [this](Object& clicked) { OnButtonClick(clicked); });
    giftVideoBtn->ShowVideoInfo();
}

void PanelGiftRole2WD::openPanel(bool successpop, std::function<void()> success) {
    Owner().Show();
    beSuccessPop = successpop;
    successAction = std::move(success);
}

void PanelGiftRole2WD::OnButtonClick(Object& clicked) {
    if (GiftPack::Is(clicked, btnBack)) {
        exitPanel();
    } else if (GiftPack::Is(clicked, btnBuy_YG)) {
        BtnBuy();
    }
}

void PanelGiftRole2WD::BtnBuy() {
    // The answer may come at once, or after the panel has closed: it takes what it needs with it.
    VideoPlayerManager::PlayVideoAds(
        kVideo, [panel = Ref<PanelGiftRole2WD>(this), success = successAction] { CountVideo(panel, success); });
}

void PanelGiftRole2WD::CountVideo(const Ref<PanelGiftRole2WD>& panel, const std::function<void()>& success) {
    VideoPlayerManager::self->AddCurPosCount(kVideo);
    // The video is added before the rest is read, so the last one counts at once: with two still
    // due, the first answer leaves 1 and returns, the second leaves 0 and grants.
    if (VideoPlayerManager::self->GetCurPosLeftCount(kVideo) > 0) {
        if (panel) {
            panel->giftVideoBtn->ShowVideoInfo();
        }
        return;
    }
    BuyBack(true);
    Data::self->beChangeRole2 = true;
    // The panel may be gone or already closed by now. Calling exitPanel on a closed one would open
    // the result screen a second time when beSuccessPop is set.
    if (panel && panel->Owner().IsActive()) {
        panel->exitPanel();
    }
    GiftPack::Run(success);
    UiMgr::Toast("恭喜获得无敌阿墨礼包");
}

void PanelGiftRole2WD::exitPanel() {
    GiftPack::CloseForm(*this);
    if (beSuccessPop) {
        PanelGameSuccess::OpenPanel(false);
    }
}

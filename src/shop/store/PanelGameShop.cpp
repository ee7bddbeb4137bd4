/*
 * Keeps one of three pages visible and marks its tab. The tab buttons and callers from outside
 * meet in ShowViewIndex, which passes the page to the current instance, and ShowPage does the
 * switching. While open, the shop holds a back action in UiMgr, known by shopBackTicket, so
 * OnOpened and OnClosed must come in pairs.
 */
#include "shop/store/PanelGameShop.h"

#include "engine/reflect/Register.h"
#include "framework/ui/ClickRouter.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "services/log/Logment.h"
#include "shop/store/DiamondScrollView.h"
#include "shop/store/GiftScrollView.h"
#include "shop/store/GoldScrollView.h"

REGISTER(PanelGameShop, StackedPanel,
         FIELDS(goldScrollView, diamondScrollView, giftScrollView, tabMarks, btnBack, btnGold, btnDiamond, btnGift),
         STATE(self), CALLS(BtnGold, BtnDiamond, BtnGift, BtnBack),
         CALL_AS("OpenPanel", [] { PanelGameShop::OpenPanel(); }),
         CALL_AS("ShowViewIndex", [](int page) { PanelGameShop::ShowViewIndex(page); }));

namespace {

constexpr int kGoldPage = 0;
constexpr int kDiamondPage = 1;
constexpr int kGiftPage = 2;

/// The screen that the shop was opened over, for the log of the back button; empty if none.
std::string ScreenUnderShop() {
    // The first match wins, so the order decides if several screens are active.
    if (PanelSelectTank::bePanelActive()) {
        return "阿朵坦克选择界面";
    }
    if (PanelSelectPlane::bePanelActive()) {
        return "阿墨飞机选择界面";
    }
    if (PanelSelectChapter::bePanelActive()) {
        return "关卡界面";
    }
    return "";
}

}  // namespace

void PanelGameShop::OpenPanel() {
    Panel::OpenPanel();
}

void PanelGameShop::openPanel() {
    Owner().Show();
    // Needs self to be set already, since ShowViewIndex does nothing without it.
    ShowViewIndex(kGoldPage);
}

void PanelGameShop::ShowViewIndex(int page) {
    if (self) {
        self->ShowPage(page);
    }
}

void PanelGameShop::ShowPage(int page) {
    // All three are hidden first, so a press on the current tab hides its page and shows it again.
    goldScrollView->Owner().Hide();
    diamondScrollView->Owner().Hide();
    giftScrollView->Owner().Hide();
    // Pages 0 and 1 stay as they are, while 2, 7 and -1 all give 2, so the index below is always
    // in range. The array must keep the order of the page constants.
    const int shown = page == kGoldPage || page == kDiamondPage ? page : kGiftPage;
    const Ref<Component> pages[] = {goldScrollView, diamondScrollView, giftScrollView};
    pages[shown]->Owner().Show();
    for (int i = 0; i < tabMarks.Count(); ++i) {
        tabMarks[i]->SetActive(i == shown);
    }
}

void PanelGameShop::OnCreate() {
    WhenClicked(btnBack, &PanelGameShop::BtnBack);
    WhenClicked(btnGold, &PanelGameShop::BtnGold);
    WhenClicked(btnDiamond, &PanelGameShop::BtnDiamond);
    WhenClicked(btnGift, &PanelGameShop::BtnGift);
}

// The back key closes the shop without the sound and the log of the back button, so the shop pushes its own action.
void PanelGameShop::OnOpened() {
    if (UiMgr::self) {
        shopBackTicket = UiMgr::self->PushPanelAction(Guarded([this] { exitPanel(); }));
    }
}

void PanelGameShop::OnClosed() {
    if (UiMgr::self) {
        // Takes back the action pushed in OnOpened, so that it does not outlast the open shop.
        UiMgr::self->RemovePanelAction(shopBackTicket);
    }
}

void PanelGameShop::BtnGold() {
    PlayClickSound();
    ShowViewIndex(kGoldPage);
}

void PanelGameShop::BtnDiamond() {
    PlayClickSound();
    ShowViewIndex(kDiamondPage);
}

void PanelGameShop::BtnGift() {
    PlayClickSound();
    ShowViewIndex(kGiftPage);
}

void PanelGameShop::BtnBack() {
    // With no known screen below, nothing is logged, but the shop still closes.
    if (const std::string screen = ScreenUnderShop(); !screen.empty()) {
        Logment::GetInstance().SendPageLog(false, "返回按钮", screen);
    }
    PlayClickSound();
    exitPanel();
}

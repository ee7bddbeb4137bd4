/*
 * Offers a role either for a trial or for sale, with one class behind two separately kept panels.
 * OpenPanel picks the panel, makes it `self` and passes the role on; both ways then meet in
 * showDetials, which sets the buttons, the price and the role display. Accepting a trial closes
 * the panel first and then switches the tank or creates the plane. A purchase goes through
 * Data::unLockGameRoleBuy, whose callback closes the panel and runs the caller's action. buyRole
 * tells the two uses apart, so it has to be set before the details are shown.
 */
#include "shop/roles/PanelTryUseRole.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "flow/boot/InitSet.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/teach/PanelTeach.h"
#include "flow/video/PanelTranformVideo.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/OptionalPart.h"
#include "hud/GamePanel.h"
#include "hud/results/PanelGameSuccess.h"
#include "player/tank/Player.h"
#include "services/pay/PaymentConfig.h"
#include "services/sdk/TarvelManager.h"
#include "shop/roles/RoleShowPanel.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

// The form without arguments offers a trial of the tank Data::DragonID. Neither form asks for the
// success screen or passes an action.
REGISTER(PanelTryUseRole, StackedPanel,
         FIELDS(showRoleParent, RoleShowPanel, roleShowPanelTF, btnBack, btnTry_YG, btnTry_KS, btnBuy_KS, uiPriceTX_KS,
                btnBuy_YG, uiPriceTX_YG),
         STATE(self, buyRole, roleType, roleI, canClick, teachTryRole, successPop),
         CALL_AS("OpenPanel", [] { PanelTryUseRole::OpenPanel(RoleType::T_Tank, Data::DragonID, false, false, {}); }),
         CALL_AS("OpenPanel",
                 [](RoleType type, int roleI, bool buy) { PanelTryUseRole::OpenPanel(type, roleI, buy, false, {}); }));

namespace {

constexpr int kSkyPlane = 4;

// Returns a reference into the saved records, so the caller can raise the count in place. Every
// type other than the tank is looked up among the followers.
int& TimesOffered(RoleType type, int index) {
    return (type == RoleType::T_Tank ? Data::self->_savePlayers : Data::self->_saveFollowC)[index].beTry;
}

/// The panel of either offer, made on first use.
Ref<PanelTryUseRole> Instance(bool buy) {
    static Ref<PanelTryUseRole> trial;
    static Ref<PanelTryUseRole> sale;
    Ref<PanelTryUseRole>& made = buy ? sale : trial;
    // A panel that could not be made leaves null here, so the next call tries again.
    if (!made) {
        const Ref<Object> panel =
            UiMgr::self->GetPanel(buy ? PanelTryUseRole::buyPanelName : PanelTryUseRole::panelName);
        made = panel ? panel->Get<PanelTryUseRole>() : nullptr;
    }
    return made;
}

}  // namespace

void PanelTryUseRole::OpenPanel(RoleType roleType, int roleI, bool buy, bool successPop, Action successAction) {
    // A direct start blocks both offers, while beUnTryRole blocks trials only.
    if (Data::self->isDirectStart || (!buy && InitSet::self && InitSet::self->beUnTryRole)) {
        return;
    }
    // One class serves both panels, and `self` is the one opened last.
    self = Instance(buy);
    if (!self) {
        return;
    }
    // Only a sale uses successPop and successAction; a trial drops both.
    if (buy) {
        self->PopPanel(roleType, roleI, buy, successPop, std::move(successAction));
    } else {
        self->openPanel(roleType, roleI);
    }
}

void PanelTryUseRole::OnCreate() {
    if (!roleShowPanelTF && RoleShowPanel) {
        // The member RoleShowPanel is the template to copy and hides the class of the same name,
        // hence the `::`. No copy is made if a display is already assigned.
        roleShowPanelTF = RoleShowPanel->Copy(showRoleParent)->Get<::RoleShowPanel>();
        roleShowPanelTF->Owner().SetLocalPosition(kZero);
    }
    WhenClicked(btnBack, &PanelTryUseRole::exitPanel);
    WhenClicked(btnTry_YG, &PanelTryUseRole::BtnTry);
    WhenClicked(btnTry_KS, &PanelTryUseRole::BtnTry);
    WhenClicked(btnBuy_YG, &PanelTryUseRole::BtnBuy);
    WhenClicked(btnBuy_KS, &PanelTryUseRole::BtnBuy);
}

void PanelTryUseRole::WhenClicked(Ref<Object> button, void (PanelTryUseRole::*operation)()) {
    if (!button) {
        return;
    }
    Panel::WhenClicked(button, [this, operation] {
        // canClick is read at each click, not when the button is wired.
        if (canClick) {
            WithClickSound([this, operation] { (this->*operation)(); })();
        }
    });
}

// An owned role is still offered once: with a count of 0 it passes, openPanel raises the count to
// 1, and the next offer is dropped. A role not owned is offered again whatever the count. The
// follower in use is always dropped, and the current tank only while the player is in the 机甲
// state.
bool PanelTryUseRole::DropsTrial(RoleType type, int index) const {
    const bool isOfferedAndOwned = TimesOffered(type, index) != 0 && GameDataSave::BeHas(type, index);
    if (type != RoleType::T_Tank) {
        return index == Data::self->curFollowCI || isOfferedAndOwned;
    }
    const bool isDriven =
        index == Data::self->curPlayerI && Player::self && Player::self->curDragonGodState == LongShenState::机甲;
    return isDriven || isOfferedAndOwned;
}

void PanelTryUseRole::openPanel(RoleType type, int index) {
    if (DropsTrial(type, index)) {
        return;
    }
    // The lesson comes first, once, and its end makes this offer again.
    if (type == RoleType::T_Tank && index == Data::XunKaiSaiCheID && !teachTryRole &&
        PanelTeach::OpenPanel(TeachEnum::Teach_TryRole1, nullptr, Data::self->selectChapterI)) {
        // The flag lets the repeated offer past the lesson; exitPanel clears it.
        teachTryRole = true;
        return;
    }
    buyRole = false;
    Owner().Show();
    roleType = type;
    roleI = index;
    showDetials();
    // Only an offer really shown is counted, not one dropped or put off by the lesson. The count
    // is saved at once, since DropsTrial relies on it later.
    ++TimesOffered(type, index);
    GameDataSave::SaveRoleProperty();
    const Ref<Object> tryButton = TarvelManager::GetInstance().ShowBtUI ? btnTry_KS : btnTry_YG;
    PanelTeach::PointBeside(tryButton, TeachFingerDic::F_RightUp);
}

// The unnamed parameter is the `buy` flag, which is true whenever OpenPanel comes here.
void PanelTryUseRole::PopPanel(RoleType type, int index, bool, bool popSuccess, Action afterBuying) {
    Owner().Show();
    roleType = type;
    roleI = index;
    buyRole = true;
    successPop = popSuccess;
    successAction = std::move(afterBuying);
    showDetials();
}

void PanelTryUseRole::showDetials() {
    ShowLayout();
    if (!buyRole) {
        // A trial has no back button, and BtnBack ignores it as well.
        SetActiveIfAny(btnBack, false);
    } else {
        ShowPrice();
    }
    if (roleShowPanelTF) {
        roleShowPanelTF->ShowRolePanel(roleType, roleI);
    }
    canClick = true;
}

/// The two layouts of the buttons: the server chooses the alternative one.
void PanelTryUseRole::ShowLayout() {
    const bool isAlternative = TarvelManager::GetInstance().ShowBtUI;
    for (const Ref<Object>& part : {btnTry_KS, btnBuy_KS}) {
        SetActiveIfAny(part, isAlternative);
    }
    for (const Ref<Object>& part : {btnTry_YG, btnBuy_YG}) {
        SetActiveIfAny(part, !isAlternative);
    }
    SetActiveIfAny(uiPriceTX_KS, isAlternative);
    SetActiveIfAny(uiPriceTX_YG, !isAlternative);
}

void PanelTryUseRole::ShowPrice() {
    // The panel is shown again for other roles: a role without a price must not keep the last one's.
    SetPriceText("");
    const int itemId = ItemID::GetRoleItemID(roleType, roleI);
    const std::string& name = LItemManager::Instance().GetItem(itemId)->name;
    const LPayItem* option = PaymentConfig::GetPayConfigItem(itemId, 1, DealPayReason::购买, true);
    // Without an option the price text stays empty and the panel still opens; a price of 0 yuan
    // also leaves it empty.
    if (!option) {
        Log::Error("没有角色购买计费信息:{}", name);
        return;
    }
    if (option->priceInRMB != 0) {
        SetPriceText(fmt::format("花费{}元购买{}", option->priceInRMB, name));
    }
}

void PanelTryUseRole::SetPriceText(const std::string& words) const {
    for (const Ref<Text>& text : {uiPriceTX_YG, uiPriceTX_KS}) {
        if (text) {
            text->SetText(words);
        }
    }
}

void PanelTryUseRole::Update() {
    // The attack key accepts a trial, so that a player on the keys need not reach for the mouse.
    if (canClick && !buyRole && Input::KeyPressed(Key::J)) {
        WithClickSound([this] { BtnTry(); })();
    }
}

void PanelTryUseRole::BtnBack() {
    if (buyRole) {
        exitPanel();
    }
}

void PanelTryUseRole::exitPanel() {
    Owner().Hide();
    // Both flags are tested because successPop belongs to sales; openPanel does not set it for a
    // trial.
    if (buyRole && successPop) {
        PanelGameSuccess::OpenPanel(false);
    }
    teachTryRole = false;
}

void PanelTryUseRole::BtnTry() {
    Data& data = *Data::self;
    // Closing only hides the panel, so roleType and roleI can still be read below.
    exitPanel();
    data.UpdateGamePlayRoleHp();
    if (roleType == RoleType::T_Tank) {
        TryTank();
    } else {
        data.CreatNewPlane(roleI);
        // The flight controls are needed only for this plane, and only while the level is in
        // flying mode.
        if (roleI == kSkyPlane && data.beFlyModel) {
            GamePanel::self->SetFlyPanel(true);
        }
    }
    PanelTeach::SetFreeTeach(nullptr, kZero, false, TeachFingerDic::F_LeftDown);
}

void PanelTryUseRole::TryTank() const {
    WDebug::WLog("玩家失控_PanelTryUseRole");
    // Control is taken away before the switch, which in chapter 0 waits for the video.
    Player::self->IsDisControl = true;
    if (Data::self->selectChapterI != 0) {
        ChapterMgr::self->SwitchPlayer();
        return;
    }
    // In chapter 0 the tank is switched by the video's callback, while the trial music below is
    // set without waiting for that callback.
    PanelTranformVideo::Play([] { ChapterMgr::self->SwitchPlayer(); });
    if (roleI == Data::XunKaiSaiCheID) {
        SoundEffectMgr::self->SetPlayBgAC(SoundEffectMgr::self->M_BG_Try);
    }
}

void PanelTryUseRole::BtnBuy() {
    // Paid goods are granted whatever became of the panel; only the closing needs it.
    const Action bought = [panel = Ref<PanelTryUseRole>(this), then = successAction] {
        if (panel) {
            panel->exitPanel();
        }
        if (then) {
            then();
        }
    };
    // The last callback is empty, so a purchase that fails leaves the panel open and does not run
    // the caller's action.
    Data::self->unLockGameRoleBuy(roleType, roleI, bought, [] {});
}

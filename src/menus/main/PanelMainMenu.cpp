/*
 * Runs the main menu: its opening and closing, the agreement box, the store login button, the
 * first panel of the day and the restoring of purchases. The screen is not hidden on exit but
 * moved sideways, so its object stays active and initPos is the place it returns to. Update()
 * waits for the intro to end and then shows the daily panel and starts the blinking prompt, once.
 * payResult() looks a product up in kRestores and gives its content back.
 */
#include "menus/main/PanelMainMenu.h"

#include <fmt/core.h>

#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/boot/InitSet.h"
#include "flow/boot/UserAgreementPanel.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/UiDepth.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/main/MainMenuInitAni.h"
#include "menus/options/PanelBanHao.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/channels/UserJumpAPI.h"
#include "services/log/Logment.h"
#include "services/log/StepLoggerManager.h"
#include "services/pay/Payment.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/TarvelManager.h"
#include "shop/gifts/PanelGiftDino.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/redeem/CDKeyPanel.h"
#include "shop/rewards/PanelOnlineReward.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/storage/LPlayerUtils.h"

REGISTER(PanelMainMenu, Component,
         FIELDS(privacyToggled, startAniTF, ID, emailNumTF, emailnum, cdKeyPanel, initAni, btn360TF, sprite360,
                spriteAnZhi, btnLottery, btnRecover, productPrefix),
         STATE(self, canClick),
         CALLS(OnPrivacyToggled, OnClickUserAgreement, OnClickUserPrivacy, BtnRecover, payResult, IsInView));

namespace {

/// Out of view on the widest screen.
const Vec2 kAway{3000, 0};
constexpr float kBlinkSeconds = 2;
constexpr int kStepMenuStarted = 4;
constexpr int kStepMenuReady = 5;

constexpr std::string_view kRecoveryKey = "IsRecovery";

bool HasStoreLogin() {
    return LBaseData::gameChannel == LGameChannel::奇虎360 || LBaseData::gameChannel == LGameChannel::安智包;
}

void GiveUnlessOwned(RoleType roleType, int roleI) {
    // Keeps a restore from buying a role again that the player has, as when a pack and a single
    // role overlap.
    if (!GameDataSave::BeHas(roleType, roleI)) {
        GameDataSave::BuyRole(roleType, roleI);
    }
}

/// A restored pack; its flag follows the stored key, so that it cannot be bought again before the next start.
void RestorePack(RoleType roleType, int roleCount, int itemId, std::string_view key, bool& flag) {
    // The count is exclusive: 5 gives the roles 0 to 4.
    for (int roleI = 0; roleI < roleCount; ++roleI) {
        GiveUnlessOwned(roleType, roleI);
    }
    GameDataSave::BuyItem(itemId);
    LPlayerUtils::Save(key, 1);
    flag = true;
}

/// What a restored product gives back.
struct Restore {
    std::string_view suffix;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*grant)();
    std::string_view tip;
};

const Restore kRestores[] = {
    {"gift1",
     [] {
         RestorePack(RoleType::T_Tank, Data::MaxPlayer, ItemID::Gift_CJ, "beBuyGiftCJ", PanelGiftRole1CJ::beBuyGiftCJ);
     },
     "已恢复超级阿朵合体"},
    {"gift2",
     [] {
         RestorePack(RoleType::T_Plane, Data::MaxFollowC - 1, ItemID::Gift_WD, "beBuyGiftWD",
                     PanelGiftRole2WD::beBuyGiftWD);
     },
     "已恢复无敌阿墨合体"},
    {"tolk1", [] { GiveUnlessOwned(RoleType::T_Tank, 3); }, "已恢复金刚阿朵"},
    {"tolk2", [] { GiveUnlessOwned(RoleType::T_Tank, 4); }, "已恢复龙神机甲"},
    {"tolk3", [] { GiveUnlessOwned(RoleType::T_Plane, 3); }, "已恢复飞船阿墨"},
    {"tolk4", [] { GiveUnlessOwned(RoleType::T_Plane, 4); }, "已恢复电玩阿墨"},
    {"tolk5", [] { GiveUnlessOwned(RoleType::T_Plane, 5); }, "已恢复空中霸王"},
    {"tolk6", PanelGiftDino::BuyBack, "已恢复岩甲小队"},
};

}  // namespace

void PanelMainMenu::OnCreate() {
    // Taken before the screen is first moved, since openPanel(), exitPanel() and IsInView() all
    // measure from it.
    initPos = Get<RectTransform>()->AnchoredPosition();
    self = this;
    UiDepth::self->SetPanelDepthOrder(Owner());
    TarvelManager::GetInstance().SetMailCountListener();
    TarvelManager::GetInstance().TakeMenuSwitches();
    btnLottery->Hide();
    OnPrivacyToggled(true);
    // The box answers a tap with the links' sound; its change listener also runs when the screen sets it.
    if (privacyToggled) {
        privacyToggled->onClick.AddListener([] { PlayClickSound(); });
    }
}

void PanelMainMenu::OnEnable() {
    btnRecover->Hide();
    if (privacyToggled) {
        privacyToggled->SetIsOn(IsPrivacySure());
    }
}

void PanelMainMenu::Start() {
    GameDataSave::ReadGameData();
    if (TarvelManager::GetInstance().GetIsHaveInternet()) {
        Payment::GetInstance().InitOperator(true);
    }
    ShowStoreLogin();
    StepLoggerManager::Instance()->SendStep(kStepMenuStarted);
}

void PanelMainMenu::ShowStoreLogin() {
    // Only the two channels with a store login get the button, and only until the player has
    // logged in.
    btn360TF->SetActive(HasStoreLogin() && !Data::self->beLogin360);
    const bool is360 = LBaseData::gameChannel == LGameChannel::奇虎360;
    btn360TF->Find("Icon")->Get<Image>()->sprite = is360 ? sprite360 : spriteAnZhi;
}

void PanelMainMenu::Update() {
    // The order of the two tests matters: exchange marks the check as done, so it may run only
    // once the intro is over. Tested first, it would use up the single chance in the first frame.
    if (initAni->initAniOver && !std::exchange(checkLogin, true)) {
        ShowDailyPanel();
        Run(BlinkPrompt());
    }
}

void PanelMainMenu::ShowDailyPanel() {
    if (!TarvelManager::GetInstance().GetIsHaveInternet()) {
        PanelOnlineReward::OpenPanel();
    } else if (!PanelSevenLogin::showSevenLogin()) {
        PanelBanHao::OpenPanel();
    }
    TarvelManager::GetInstance().GetAdPage();
    StepLoggerManager::Instance()->SendStep(kStepMenuReady);
}

Routine PanelMainMenu::BlinkPrompt() {
    // Has no end of its own: the prompt shows for 2 seconds and is gone for 2, for as long as the
    // coroutine lives.
    while (true) {
        startAniTF->Show();
        co_await Seconds(kBlinkSeconds);
        startAniTF->Hide();
        co_await Seconds(kBlinkSeconds);
    }
}

void PanelMainMenu::openPanel(bool isFromQv) {
    if (!isFromQv) {
        VideoPlayerManager::PlayVideoAds(VideoPosition::主界面插屏);
    }
    Owner().Show();
    // Undoes the shift of exitPanel(); Show() alone would leave the screen out of view.
    Get<RectTransform>()->SetAnchoredPosition(initPos);
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_logo);
    initMainMenu();
}

void PanelMainMenu::initMainMenu() {
    // Drops the entry of an earlier opening, so that the back action is not pushed twice when the
    // menu is opened again without an exit.
    UiMgr::self->RemovePanelAction(backTicket);
    backTicket = UiMgr::self->PushPanelAction(BtnExit);
    ID->SetText("玩家编号：" + TarvelManager::GetInstance().GetUID());
    // Hidden before the listener is set, so that a count reported at once is not covered up again.
    emailNumTF->Hide();
    // The publisher may have told the count already, while the screen was made or away.
    TarvelManager::GetInstance().SetMailCountListener();
}

void PanelMainMenu::exitPanel() {
    // The object stays active, so Update() and the blinking go on while the menu is away.
    Get<RectTransform>()->SetAnchoredPosition(initPos + kAway);
    UiMgr::self->RemovePanelAction(backTicket);
}

bool PanelMainMenu::IsInView() const {
    // The limit lies halfway: with a resting x of 0 the menu is in view below 1500, and
    // exitPanel() puts it at 3000. Exact equality of positions is not needed.
    return Get<RectTransform>()->AnchoredPosition().x < initPos.x + kAway.x / 2;
}

void PanelMainMenu::showEmailNum(int count) {
    // A count of 0 hides the badge, though its text is still set.
    emailNumTF->SetActive(count > 0);
    emailnum->SetText(std::to_string(count));
}

bool PanelMainMenu::IsPrivacySure() {
    return Store::GetInt(UserAgreementPanel::kToggledKey, 1) == 1;
}

void PanelMainMenu::OnPrivacyToggled(bool isOn) {
    Store::SetInt(UserAgreementPanel::kToggledKey, isOn ? 1 : 0);
}

void PanelMainMenu::OnClickUserAgreement() {
    PlayClickSound();
    UserJumpAPI::jumpUserServerPage();
}

void PanelMainMenu::OnClickUserPrivacy() {
    PlayClickSound();
    UserJumpAPI::jumpUserprivacyPage();
}

void PanelMainMenu::BtnStart() {
    // Tested before exitPanel(), so that without consent the menu stays where it is.
    if (!IsPrivacySure()) {
        UiMgr::Toast("请阅读并勾选同意下方的游戏用户协议和隐私保护指引，即可进入游戏");
        return;
    }
    exitPanel();
    PanelSelectTank::OpenPanel(false, false, false, false);
    Logment::GetInstance().SendPageLog(false, "开始按钮", "阿朵坦克选择界面");
}

void PanelMainMenu::BtnCDKey() {
    // Three ways in this order: the code that InitSet holds, if it asks for the check; the panel
    // assigned to this menu; the shared CDKeyPanel.
    if (InitSet::self->beCheckCD) {
        TarvelManager::GetInstance().giveUserReward(InitSet::self->cdKey);
    } else if (cdKeyPanel) {
        cdKeyPanel->Show();
    } else {
        CDKeyPanel::OpenPanel();
    }
}

void PanelMainMenu::BtnRecover() {
    // Only reports: the goods are given in payResult(), which sets this key.
    if (Store::GetInt(kRecoveryKey) != 0) {
        UiMgr::Toast("已恢复购买物品");
    }
}

void PanelMainMenu::payResult(bool result, int /*chargeId*/, const std::string& productIdentifier) {
    // A failed result, or one without a product, changes nothing.
    if (!result || productIdentifier.empty()) {
        return;
    }
    Store::SetInt(kRecoveryKey, 1);
    for (const Restore& restore : kRestores) {
        // The whole identifier has to match: with the prefix "a.b", only "a.b.gift1" restores the
        // first pack. An unknown product gives nothing and shows no toast.
        if (productIdentifier == fmt::format("{}.{}", productPrefix, restore.suffix)) {
            restore.grant();
            UiMgr::Toast(std::string(restore.tip));
        }
    }
}

// Static, so that it can serve both as the back action and as the exit button's handler without a
// menu object.
void PanelMainMenu::BtnExit() {
    PlayClickSound();
    Payment::GetInstance().ExitGame();
}

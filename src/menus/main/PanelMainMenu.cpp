#include "menus/main/PanelMainMenu.h"

#include <fmt/core.h>

#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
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
#include "shop/redeem/CDKeyPanel.h"
#include "shop/rewards/PanelOnlineReward.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "state/Data.h"
#include "state/GameDataSave.h"

REGISTER(PanelMainMenu, Component,
         FIELDS(privacyToggled, startAniTF, ID, emailNumTF, emailnum, cdKeyPanel, initAni, btn360TF),
         STATE(self, canClick), CALLS(OnPrivacyToggled, OnClickUserAgreement, OnClickUserPrivacy));

namespace {

/// Out of view on the widest screen.
const Vec2 kAway{3000, 0};
constexpr float kBlinkSeconds = 2;
constexpr int kStepMenuStarted = 4;
constexpr int kStepMenuReady = 5;

bool HasStoreLogin() {
    return LBaseData::gameChannel == LGameChannel::奇虎360 || LBaseData::gameChannel == LGameChannel::安智包;
}

}  // namespace

void PanelMainMenu::OnCreate() {
    initPos = Get<RectTransform>()->AnchoredPosition();
    self = this;
    UiDepth::self->SetPanelDepthOrder(Owner());
    TarvelManager::GetInstance().SetMailCountListener();
    TarvelManager::GetInstance().ShowServerControl();
    OnPrivacyToggled(true);
}

void PanelMainMenu::OnEnable() {
    privacyToggled->SetIsOn(IsPrivacySure());
}

void PanelMainMenu::Start() {
    GameDataSave::ReadGameData();
    if (TarvelManager::GetInstance().GetIsHaveInternet()) {
        Payment::GetInstance().InitOperator(true);
    }
    TarvelManager::GetInstance().initPusePaymentData();
    btn360TF->SetActive(HasStoreLogin() && !Data::self->beLogin360);
    StepLoggerManager::Instance()->SendStep(kStepMenuStarted);
}

void PanelMainMenu::Update() {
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
    Get<RectTransform>()->SetAnchoredPosition(initPos);
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_logo);
    initMainMenu();
}

void PanelMainMenu::initMainMenu() {
    UiMgr::self->PanelAction.Add(BtnExit);
    ID->SetText("玩家编号：" + TarvelManager::GetInstance().GetUID());
    emailNumTF->Hide();
}

void PanelMainMenu::exitPanel() {
    Get<RectTransform>()->SetAnchoredPosition(initPos + kAway);
    UiMgr::self->PopPanelAction();
}

bool PanelMainMenu::IsInView() const {
    return Get<RectTransform>()->AnchoredPosition().x < initPos.x + kAway.x / 2;
}

void PanelMainMenu::showEmailNum(int count) {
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
    UserJumpAPI::jumpUserServerPage();
}

void PanelMainMenu::OnClickUserPrivacy() {
    UserJumpAPI::jumpUserprivacyPage();
}

void PanelMainMenu::BtnStart() {
    if (!IsPrivacySure()) {
        UiMgr::Toast("请阅读并勾选同意下方的游戏用户协议和隐私保护指引，即可进入游戏");
        return;
    }
    exitPanel();
    PanelSelectTank::OpenPanel(false, false, false, false);
    Logment::GetInstance().SendPageLog(false, "开始按钮", "阿朵坦克选择界面");
}

void PanelMainMenu::BtnCDKey() {
    if (InitSet::self->beCheckCD) {
        TarvelManager::GetInstance().giveUserReward(InitSet::self->cdKey);
    } else if (cdKeyPanel) {
        cdKeyPanel->Show();
    } else {
        CDKeyPanel::OpenPanel();
    }
}

void PanelMainMenu::BtnExit() {
    PlayClickSound();
    Payment::GetInstance().ExitGame();
}

/*
 * Connects the main menu's buttons with the menu itself, with other panels and with the
 * publisher's services. The routes are made once on creation, and clicks count only while the
 * menu's canClick is set, which happens at the end of its intro. The service button is also shown
 * or hidden by channel at each enabling.
 */
#include "engine/reflect/Register.h"
#include "framework/ui/ClickRouter.h"
#include "menus/main/PanelMainMenu.h"
#include "menus/options/PanelGameOption.h"
#include "services/channels/LSDKInstance.h"
#include "services/channels/LSDKManager.h"
#include "services/sdk/TarvelManager.h"
#include "shop/rewards/PanelSevenLogin.h"

/// Takes the main menu's clicks.
class MainMenuBtnControl : public ClickRouter {
public:
    Ref<PanelMainMenu> panelMainMenu;
    Ref<Object> btnStart;
    Ref<Object> btnExit;
    Ref<Object> btnOption;
    Ref<Object> btnLogin;
    Ref<Object> btnEmail;
    Ref<Object> btnService;
    Ref<Object> btnCDKey;
    Ref<Object> btnActivity;
    Ref<Object> btn360;
    Ref<Object> btnLottery;

private:
    // The flag belongs to the menu and is set by MainMenuInitAni, so buttons that are still
    // sliding in do not react.
    bool TakesClicks() const override { return panelMainMenu->canClick; }

    void OnCreate() override {
        Route(
            btnStart, [this] { panelMainMenu->BtnStart(); }, ClickSound::Start);
        Route(btnExit, PanelMainMenu::BtnExit);
        Route(btnOption, [] { PanelGameOption::OpenPanel(); });
        Route(btnLogin, PanelSevenLogin::OpenPanel);
        Route(btnEmail, [] { TarvelManager::GetInstance().ShowMailAbout(); });
        Route(btnService, [] { TarvelManager::GetInstance().OpenKefu(); });
        Route(btnCDKey, [this] { panelMainMenu->BtnCDKey(); });
        Route(btnActivity, [] { TarvelManager::GetInstance().ShowActivityPage(); });
        Route(btn360, LogInToStore);
        Route(btnLottery, [] {});
    }

    void OnEnable() override {
        // The ids are compared as text, so the leading zeros of the last one count. A channel that
        // is not listed keeps the button.
        const List<std::string> channelsWithoutService = {"1000000", "2000000", "3000000", "0001582"};
        btnService->SetActive(!channelsWithoutService.Contains(TarvelManager::GetInstance().GetChannelId()));
    }

    static void LogInToStore() {
        TarvelManager::GetInstance().ShowAboutChannel();
        LSDKManager::Instance()->sdkInstance->Login();
    }
};

REGISTER(MainMenuBtnControl, Component,
         FIELDS(panelMainMenu, btnStart, btnExit, btnOption, btnLogin, btnEmail, btnService, btnCDKey, btnActivity,
                btn360, btnLottery));

#pragma once

#include "engine/render/sprites/Sprite.h"
#include "framework/ui/Panel.h"

class MainMenuInitAni;
class Text;
class Toggle;

/// The title screen. It is never hidden: leaving it only moves it out of view.
class PanelMainMenu : public Panel<PanelMainMenu, Component> {
public:
    Ref<Toggle> privacyToggled;
    Ref<Object> startAniTF;  // the blinking prompt
    Ref<Text> ID;
    Ref<Object> emailNumTF;
    Ref<Text> emailnum;
    Ref<Object> cdKeyPanel;
    Ref<MainMenuInitAni> initAni;
    Ref<Object> btn360TF;  // the login of two stores
    Sprite sprite360;      // its picture on each of them
    Sprite spriteAnZhi;
    Ref<Object> btnLottery;  // never shown
    Ref<Object> btnRecover;
    std::string productPrefix;  // of the store's product ids, before the dot

    bool canClick = false;

    void openPanel(bool isFromQv);
    void exitPanel();
    bool IsInView() const;
    void showEmailNum(int count);

    static bool IsPrivacySure();
    static void OnPrivacyToggled(bool isOn);
    static void OnClickUserAgreement();
    static void OnClickUserPrivacy();

    void BtnStart();
    void BtnCDKey();
    static void BtnExit();
    static void BtnRecover();

    /// The store's answer to a restore of purchases.
    void payResult(bool result, int chargeId, const std::string& productIdentifier);

private:
    int backTicket = 0;  // of the back action it holds, or 0
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void initMainMenu();
    static void ShowDailyPanel();
    Routine BlinkPrompt();
    void ShowStoreLogin();

    Vec2 initPos;
    bool checkLogin = false;  // the day's panel has been chosen
};

#pragma once

#include "framework/ui/FormBase.h"
#include "hud/LevelExit.h"
#include "state/RoleType.h"

class SettleBtnContrl;
class SettleReward;
class SettleTarget;
class ShowPlanes;
class ShowTanks;
class SortCompent;

/// The screen that ends a level. It holds the game still, lists the goals, offers a role, and leads to the menus.
class ResultScreen : public FormBase {
public:
    Ref<SettleTarget> settleTarget;
    Ref<SortCompent> sortCompent;
    Ref<SettleBtnContrl> settleBtnContrl;
    Ref<ShowTanks> showTanks;
    Ref<ShowPlanes> showPlanes;

    bool canClick = false;  // the buttons and the back key act

    /// The main button, which the back key presses too.
    virtual void BtnNext() = 0;
    void BtnBack() final { BtnNext(); }

    /// The VIP button where the scene binds it, with its click sound.
    virtual void BtnVip();

    /// Shows the offered role as it is now. One that can rise no further gives way to the role in use.
    void showSettlePushPay();

protected:
    static void OpenVip();

    /// Picks the role to offer after that many chapters or runs, and shows it.
    void PushRole(int played);

    static void ShowPushGift();
    static void TakeFingerBack();

    /// Whoever has seen a result needs the first lessons no more.
    static void RetireLessons();

    /// The screen takes no more presses from here on.
    void Leave(LevelExit::Action openMenu = LevelExit::OpenTankScreen);

private:
    friend Registration<ResultScreen>;

    bool PausesGame() const override { return true; }

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
};

/// A result screen with a reward, which comes in by stages and takes no presses until the last.
class PayoutScreen : public ResultScreen {
public:
    Ref<Object> panel_bgTF;
    Ref<Object> boardTF;  // holds the goals and the reward, and comes in with the goals so as never to stand empty
    Ref<SettleReward> settleReward;
    Ref<Object> roleShowTF;
    Ref<Object> btnNextTF;
    Ref<Object> partilceTF;

protected:
    void HideStages();
    void ShowGoals(bool endLess);

    /// Answers the seconds until the last row has started.
    float ShowReward();

    /// The last stage.
    void ShowOffer(int played);

private:
    void SetOfferShown(bool isShown);
};

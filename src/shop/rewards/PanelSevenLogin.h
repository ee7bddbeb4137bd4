#pragma once

#include "framework/ui/Panel.h"
#include "framework/ui/StagedIntro.h"
#include "state/items/ItemID.h"

class LoginInAni;
class LoginReward;
class Text;

/// The seven-day sign-in: one reward a calendar day, doubled for VIP owners; the first cycle ends with a tank.
class PanelSevenLogin : public Panel<PanelSevenLogin> {
public:
    /// One day's reward.
    struct RewardDatas {
        ItemEnum rewardType = ItemEnum::Coin;
        int rewardNums = 0;
    };

    static constexpr int kDays = 7;

    static inline int saveGetLoginRewardNum = 0;    // claims in this cycle
    static inline int saveGetLoginRewardDay = 0;    // day of the year of the last claim; 0 for none
    static inline bool beGetFirstSevenDay = false;  // the first cycle is over
    static inline int curRewardDayNum = 0;

    List<RewardDatas> normalRewardDatas;  // row i is the claim after i earlier ones in the cycle
    Ref<LoginInAni> loginInAni;
    Ref<LoginReward> loginReward;
    Ref<Object> btnGet;
    Ref<Object> btnVipGet;
    Ref<Object> btnBack;
    Ref<Object> giveRewardPic;
    Ref<Object> renderLight;
    Ref<Object> card;           // what comes in first
    bool beLoginInAni = false;  // the buttons are revealed, and take clicks
    bool isGetReward = false;   // a claim is being handled

    /// Opens the panel if a claim is due, and says whether it did.
    static bool showSevenLogin();
    static void OpenPanel() { Panel::OpenPanel(); }
    static void getSevelLoginData();
    static void saveSevenLoginData();

    /// Whether today's claim may be made.
    static bool IsClaimDue();

    void openPanel();
    void exitPanel() override;
    void BtnReward(bool bedouble);
    void BtnVip();
    void SetBtnGet();
    static void addRward(ItemEnum itemEnum, int num);

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnOpened() override;

    void Reveal();
    void Redraw();
    void GiveSeventhDayOfFirstCycle();
    void GiveRow(bool bedouble);

    StagedIntro intro;
};

/// The seven tiles of the sign-in.
class LoginReward : public Component {
public:
    Ref<PanelSevenLogin> panelSevelLogin;
    Ref<Object> selectGetTF;
    Ref<Object> getGouTF;
    List<Ref<Object>> loginsTF;
    List<Ref<Object>> daysTF;  // child 1 the usual look, child 2 today's
    List<Ref<Object>> gousTF;
    List<Ref<Text>> rewardNumsTX;
    Ref<Object> sevenDayLogin_first;
    Ref<Object> sevenDayLogin;
    Ref<Object> rewardaction;

    void showRewardDatas();
    void showLogin(int index);

    /// Marks the tile just claimed, and runs `action` when the mark has been seen.
    void ShowGetReward(std::function<void()> action, int index);
};

/// The claim buttons of the sign-in.
class LoginInAni : public Component {
public:
    Ref<Object> btnReward;
    Ref<Object> btnGetAlready;
    Ref<Object> btnVip;

    void hideTransform();
    void ShowBtnAni();
};

#pragma once

#include <string>

#include "framework/ui/Panel.h"
#include "services/pay/LMonthGiftManager.h"

class Text;

/// The monthly card: buy it, or take today's award.
class MonthPanel : public StackedPanel {
public:
    static constexpr auto kPanelName = "MonthGiftPanel";

    Ref<Object> btnBuy;
    Ref<Object> btnGet;
    Ref<Object> btnTaken;
    Ref<Text> titleText;
    Ref<Text> coinTotalText;
    Ref<Text> diamondTotalText;
    Ref<Text> yuanjiaText;
    Ref<Text> moneyText;
    Ref<Text> descText;
    Ref<Text> infoText;
    Ref<Object> infoHolder;

    void BuyMonthGift();
    void GetMonthGiftReward();
    void ClosePanel();
    void ShowInfo();

private:
    bool TakesDepth() const override { return false; }
    void OnOpened() override;
};

/// The terms of the monthly card.
class MonthInfoWindow : public StackedPanel {
public:
    static constexpr auto kPanelName = "MonthGiftInfoWindows";

    Ref<Text> titleText;
    Ref<Text> termsText;
    std::string unsubscribeNumber;  // where the text message that ends the card goes
    std::string servicePhone;

    void ClosePanel();

private:
    bool TakesDepth() const override { return false; }
    void OnCreate() override;
};

/// A question of the purchase runner: the purchase waits for the answer, and the back key with it.
class MonthQuestion : public StackedPanel {
public:
    void BtnSure() { Answer(true); }
    void BtnCancel() { Answer(false); }
    void ClosePanel();

protected:
    bool TakesDepth() const override { return false; }
    bool TakesBackKey() const override { return false; }

    /// Where the answer goes; it is taken when given, so a second press cannot answer again.
    virtual ChoiceCallback& PendingAnswer() = 0;

private:
    void Answer(bool yes);
};

/// Offers the monthly card in place of a purchase, with the item that was being bought given free.
class PanelMonthGift : public MonthQuestion {
public:
    static constexpr auto kPanelName = "PanelMonthGift";
    static inline MonthGiftCallbackParam giftParam;

    Ref<Text> mainText;
    Ref<Text> titleText;
    Ref<Text> infoText;
    Ref<Object> infoHolder;

    static void BeforeOpenPanel(const MonthGiftCallbackParam& param) { giftParam = param; }
    void ShowInfo();

private:
    void OnOpened() override;
    ChoiceCallback& PendingAnswer() override { return giftParam.OnPlayerCallback; }
};

/// Asks whether to buy the pending item after the monthly card was refused.
class PanelMonthTips : public MonthQuestion {
public:
    static constexpr auto kPanelName = "PanelMonthTips";
    static inline MonthGiftCallOriChargeParam curMonthCallBack;

    Ref<Text> questionText;

    static void BeforeOpenPanel(const MonthGiftCallOriChargeParam& param) { curMonthCallBack = param; }

private:
    void OnOpened() override;
    ChoiceCallback& PendingAnswer() override { return curMonthCallBack.OnPlayerCallback; }
};

/// What the monthly card gives with the item of a gift or VIP screen.
class ShowMonthInfo : public Component {
public:
    int chargeID = 0;
    std::string getChargeInfo;
    Ref<Text> titleText;
    Ref<Text> infoText;

    void ShowInfo();

private:
    void OnEnable() override;
};

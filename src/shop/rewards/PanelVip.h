#pragma once

#include "framework/ui/Panel.h"

class SpriteNumber;
class Text;
class VideoGiftBtn;

/// Sells the two VIP levels: the gold one for diamonds, the diamond one for videos. It also gives either level's goods.
class PanelVip : public Panel<PanelVip> {
public:
    static constexpr auto kPanelName = "PanelVIP";
    static constexpr int kGold = 0;
    static constexpr int kDiamond = 1;

    static inline bool beBuyVip1 = false;
    static inline bool beBuyVip2 = false;

    Ref<Object> btnBack;
    Ref<Object> btnHVip1;
    Ref<Object> hVip1Already;
    Ref<Object> btnHVip2;
    Ref<Object> hVip2Already;
    Ref<Object> renderLight;
    Ref<Object> giveRewardPic;
    Ref<VideoGiftBtn> videoGiftBtn;
    Ref<Object> btnInfo;
    bool beGameSuccessPop = false;

    /// Gives a level's goods once; `buy` is not used. `index` is kGold or kDiamond.
    static void BuyVip(int index, bool buy);

    /// With `gamesuccesspop`, the game waits, and closing the panel opens the level's success screen.
    static void OpenPanel(bool gamesuccesspop);

    void exitPanel() override;
    void BtnVIP1();
    void BtnVIP2();
    void ShowMonthInfo();
    void ShowMonthGift() {}

    /// Shows each level's buy button or owned mark.
    void Refresh();

private:
    void OnCreate() override;
    void OnOpened() override;
    bool PausesGame() const override { return beGameSuccessPop; }

    void SetLight();
    static void OnDiamondVideo();
};

/// The price of a VIP level, on the labels of a VIP screen.
class VipGold : public Component {
public:
    Ref<SpriteNumber> costNum_YG;
    Ref<SpriteNumber> costNum_KS;
    Ref<Text> uiPriceTX_YG;
    Ref<Text> uiPriceTX_KS;
    bool beVIP1 = true;  // the gold level's price in diamonds, else the diamond level's in yuan

private:
    void OnCreate() override;
    void OnEnable() override;

    float payItemVip1 = 0;
    float payItemVip2 = 0;
};

/// The two screens that sell a VIP level for money: either of the two buy buttons buys it.
class VipOffer : public StackedPanel {
public:
    Ref<Object> btnBack;
    Ref<Object> btnVIP_YG;
    Ref<Object> btnVIP_KS;
    Ref<Object> normalBtnText;
    Ref<Object> monthBtnText;
    Ref<Object> GiveLogo;  // only the diamond level has one
    bool beGameSuccessPop = false;
    std::function<void()> successAction;

    void exitPanel() override;
    void BtnVIP();

protected:
    void Open(bool gamesuccesspop, std::function<void()> action);
    virtual int VipIndex() const = 0;

private:
    void OnCreate() override;
    bool PausesGame() const override { return beGameSuccessPop; }

    void Refresh();
    bool IsOwned() const;
    void OnPaid();
};

#pragma once

#include "framework/ui/Panel.h"

class Image;
class Text;

/// The card album: a ring of five cards about the current one, whose reward can be taken once.
class CardPanel2 : public StackedPanel {
public:
    static constexpr const char* PanelName = "CardPanel2";

    /// One place on the ring.
    struct CardItmeUI {
        Ref<Object> cardItemUI;
        Ref<Image> cardImgUI;
        Ref<Object> cardHaveTagUI;  // the reward has been taken
        List<Ref<Image>> cardAllImg;
    };

    static inline int CurShowCardID = 0;

    List<CardItmeUI> cardUI;  // from left to right
    float cardMoveTime = 0.25f;
    Ref<Text> diaCountUI;
    Ref<Text> coinCountUI;
    Ref<Object> rewardBtn;
    Ref<Object> doubleRewardBtn;
    Ref<Object> redPoint;

    /// True moves the cards to the left, which brings the NEXT one.
    void BtnArrow(bool isLeft);
    void BeginDrag();
    void EndDrag();
    void ShowCardInfo();

    /// The badge of the top bar: brings the next card whose reward waits into the centre.
    void ShowWaitingCard();
    void GetCardReward(bool isDouble);

    /// Refused while the ring turns.
    void ClosePanel();
    void BtnBack() override { ClosePanel(); }

private:
    friend Registration<CardPanel2>;

    void OnLoaded(const Json& source) override;
    void OnOpened() override;

    void EndTurn();
    void Grant(int cardID, int factor);
    void ShowSlot(int position);
    void ShowRewards();
    void Refresh();

    bool isCanClick = true;
    bool isSlider = false;
    float recordMouseDownX = 0;
};

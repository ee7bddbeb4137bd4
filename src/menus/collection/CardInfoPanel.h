#pragma once

#include "framework/ui/Panel.h"

class Image;
class Text;

/// One card with its story and rewards, over the album.
class CardInfoPanel : public StackedPanel {
public:
    static constexpr const char* PanelName = "CardInfoPanel";

    static inline int curCardId = 0;

    Ref<Image> cardIconUI;
    Ref<Text> cardNameUI;
    Ref<Text> cardRewardDiaNumUI;
    Ref<Text> cardRewardCoinNumUI;
    Ref<Text> cardInfoUI;

    /// True shows the previous card. Both ends wrap.
    void MoveCheckCard(bool isLeft);
    void ClosePanel();
    void BtnBack() override { ClosePanel(); }

private:
    void OnOpened() override { ShowCard(); }
    void ShowCard();
};

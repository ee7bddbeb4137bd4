#pragma once

#include "hud/results/ResultScreen.h"

class SettleStars;

/// The result screen of a won chapter. It pays and stores everything as it opens, before anything is shown.
class PanelGameSuccess : public Panel<PanelGameSuccess, PayoutScreen> {
public:
    static constexpr auto kPanelName = "PanelSuccess";

    Ref<Object> titleTF;
    Ref<SettleStars> settleStars;
    Ref<Object> nextLevelTF;  // the main button's captions: with a chapter to come, and after the last
    Ref<Object> passLevelTF;
    Ref<Object> renderLigtht;
    Ref<Object> bntDoubleVideo;

    /// The chapter's closing story comes first, and calls this again. `isFromCJQv`: back from an offer, so no other
    /// is pushed.
    static void OpenPanel(bool isFromCJQv);

    void BtnNext() override;
    void BtnVideoDoubleReward();

private:
    friend Registration<PanelGameSuccess>;

    void OnOpened() override;

    void openPanel(bool isFromCJQv);
    void updateGameData();
    void initPanelAni();
    Routine showPanelAni(bool isFromCJQv);

    /// Answers whether this win brought a card.
    static bool HandOutCard();

    int levelTargetStars = 0;
};

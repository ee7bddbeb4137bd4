#pragma once

#include "hud/results/ResultScreen.h"

/// The result screen of a lost chapter. It pays nothing, and shows everything at once.
class PanelGameFail : public Panel<PanelGameFail, ResultScreen> {
public:
    static constexpr auto kPanelName = "PanelFail";

    /// `isFromCJQv`: back from an offer, so no other is pushed.
    void openPanel(bool isFromCJQv);
    void exitPanel() override;

    void BtnNext() override;
    void BtnVip() override;

private:
    void showDetials();
};

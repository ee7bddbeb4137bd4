#pragma once

#include "framework/ui/Panel.h"

class Text;
class VideoPlayManager;

/// The daily video gift that the tank screen offers: coins and diamonds for one video. It is opened by its name, and
/// cannot be closed in its first second.
class PanelGiftVideo : public Panel<PanelGiftVideo> {
public:
    static constexpr auto kPanelName = "PanelVideoGift";

    Ref<Text> showCoinTe;
    Ref<Text> showDiaTe;
    int coinCount = 0;
    int diaCount = 0;
    Ref<VideoPlayManager> videoPlayer;
    Ref<Object> videoPlayer_ios;

    bool CanCancel = false;

    void ClickGet();
    void ClickClose();
    void CanClickCancle() { CanCancel = true; }
    void BtnBack() override { ClickClose(); }

private:
    bool TakesDepth() const override { return false; }
    void OnOpened() override;

    /// Pays the gift, whether or not the panel is still there.
    static void Give(const Ref<PanelGiftVideo>& panel, int coins, int diamonds);
};

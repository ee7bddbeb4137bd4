#pragma once

#include <functional>

#include "framework/ui/Panel.h"

class Text;
class VideoPlayManager;
struct LPayItem;

/// The crossover mecha's pack: its tank and plane for diamonds, over a preview movie. It is opened by its name, as
/// the details of buying either role, and cannot be closed in its first second.
class PanelGiftXunKai : public Panel<PanelGiftXunKai> {
public:
    static constexpr auto kPanelName = "PanelGifXunKai";

    /// The waiting role purchase's own step after success.
    static inline std::function<void()> successCalllBack;

    static void BuyBack();

    /// Stored as bought, or both roles owned.
    static bool CheckBuy();

    Ref<Object> BuyObj;
    Ref<VideoPlayManager> videoPlay;
    Ref<Object> videoPlay_ios;
    Ref<Text> diaCountText;

    bool CanCancel = false;
    float delayTime = 1;  // real seconds until it may be closed

    void ClickSure();
    void ClickClose();
    void CanClickCancle() { CanCancel = true; }
    void BtnBack() override { ClickClose(); }

private:
    void OnOpened() override;
    void Update() override;

    /// Hides the pack, once it may be cancelled.
    void Close();

    const LPayItem* payItem = nullptr;
};

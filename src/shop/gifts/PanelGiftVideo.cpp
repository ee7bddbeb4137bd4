/*
 * Pays coins and diamonds for one watched video, with a preview running in the panel. OnOpened
 * locks closing for a second and writes the amounts; ClickGet passes those amounts to Give, which
 * pays them, stores that the gift was taken and hides the panel.
 */
#include "shop/gifts/PanelGiftVideo.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "flow/video/VideoPlayManager.h"
#include "framework/ui/ClickRouter.h"
#include "services/ads/VideoPlayerManager.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/storage/RecordKey.h"
#include "state/storage/SaveDataManager.h"

REGISTER(PanelGiftVideo, StackedPanel, FIELDS(showCoinTe, showDiaTe, coinCount, diaCount, videoPlayer, videoPlayer_ios),
         STATE(self, CanCancel), CALLS(ClickGet, ClickClose, CanClickCancle));

namespace {

constexpr float kCloseDelay = 1;  // seconds

}  // namespace

void PanelGiftVideo::OnOpened() {
    self = this;
    // Set back on each opening, as an earlier one may have left it true; the timer below lifts the
    // lock.
    CanCancel = false;
    After(kCloseDelay, [this] { CanClickCancle(); });
    showCoinTe->SetText(fmt::format("X{}", coinCount));
    showDiaTe->SetText(fmt::format("X{}", diaCount));
    videoPlayer->ShowVide();
    videoPlayer_ios->Hide();
}

void PanelGiftVideo::ClickGet() {
    PlayClickSound();
    // The amounts travel as copies, so Give can pay without reading them from a panel that may be
    // gone.
    VideoPlayerManager::PlayVideoAds(VideoPosition::视频礼包, [panel = Ref<PanelGiftVideo>(this), coins = coinCount,
                                                               diamonds = diaCount] { Give(panel, coins, diamonds); });
}

void PanelGiftVideo::Give(const Ref<PanelGiftVideo>& panel, int coins, int diamonds) {
    LItemManager::Instance().AddItem(Constants::COIN, coins);
    LItemManager::Instance().AddItem(Constants::DIAMOND, diamonds);
    UiMgr::Toast(fmt::format("观看视频成功获得金币{}钻石{}", coins, diamonds));
    SaveDataManager::SaveData(RecordKey::IsGetVideoGift, true);
    if (panel) {
        panel->videoPlayer->HideVideo();
    }
    // Hidden by name, which needs no live Ref.
    UiMgr::self->HidePanel(kPanelName);
}

void PanelGiftVideo::ClickClose() {
    if (!CanCancel) {
        return;
    }
    PlayClickSound();
    videoPlayer->HideVideo();
    UiMgr::self->HidePanel(kPanelName);
}

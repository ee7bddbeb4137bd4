/*
 * Shows video buttons while their slot has a video, and pays for a watched one. PlayVideo settles
 * the kind and amount first and hands them to VideoPlayerManager in a callback, which adds the
 * item and shows a toast.
 */
#include "services/ads/VideoBtn.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/UiMgr.h"
#include "services/ads/VideoPlayerManager.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

ENUM(VideoUSE, 获得钻石, 获得金币);
REGISTER(VideoBtn, Component, FIELDS(pos, videoUse, GetCount), CALLS(PlayVideo));
REGISTER(VideoGiftBtn, Component, FIELDS(curGiftVideoPos, videoCountText), CALLS(ShowVideoInfo));

namespace {

constexpr int kUsualCoins = 3000;
constexpr int kUsualDiamonds = 10;

}  // namespace

void VideoBtn::OnEnable() {
    // An inactive button does not ask again by itself: something else has to activate it, which
    // runs this check anew.
    Owner().SetActive(VideoPlayerManager::self->IsHaveVideo(pos));
}

void VideoBtn::PlayVideo() {
    PlayClickSound();
    const bool paysCoins = videoUse == VideoUSE::获得金币;
    if (GetCount == 0) {
        GetCount = paysCoins ? kUsualCoins : kUsualDiamonds;
    }
    // The reward does not need the button, which may be gone when the video ends.
    VideoPlayerManager::PlayVideoAds(pos, [paysCoins, amount = GetCount] {
        LItemManager::Instance().AddItem(paysCoins ? Constants::COIN : Constants::DIAMOND, amount);
        UiMgr::Toast(fmt::format("观看视频成功获得{}{}", amount, paysCoins ? "金币" : "钻石"));
    });
}

void VideoGiftBtn::OnEnable() {
    Owner().SetActive(VideoPlayerManager::self->IsHaveVideo(curGiftVideoPos));
}

void VideoGiftBtn::ShowVideoInfo() {
    // With 3 videos needed and 1 watched, the text says 2. At 0 or below, the text is hidden.
    const int left = VideoPlayerManager::self->GetCurPosLeftCount(curGiftVideoPos);
    if (left <= 0) {
        videoCountText->Owner().Hide();
    } else {
        videoCountText->text = fmt::format("观看{}次后获得", left);
    }
}

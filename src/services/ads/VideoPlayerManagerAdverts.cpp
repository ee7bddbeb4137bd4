/*
 * Decides whether an advert may play, asks the SDK for it and keeps the counts. PlayVideoAds
 * checks the slot's daily cap first; on a device AskSdk then passes the request on and the SDK's
 * answer ends in Succeed or Fail, while elsewhere it succeeds at once. Succeed records the play
 * before it rewards the player. The daily counts, the total and the counts toward offers are saved
 * under separate keys, and a new day clears just the daily ones.
 */
#include <algorithm>

#include "engine/platform/DateTime.h"
#include "framework/base/WDebug.h"
#include "framework/ui/UiMgr.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/ads/qix/QixSDK.h"
#include "services/bridge/Branch.h"
#include "services/sdk/LBaseData.h"
#include "state/storage/LPlayerUtils.h"

namespace {

using qix::AdPlayResultCode;
using qix::PushType;

constexpr const char* RefreshVideoDay = "RefreshVideoDay";
constexpr const char* AllVideoPlayCount = "SaveAllVideoPlayCount";

// The prefix keeps this count apart from the daily one, which is saved under the slot's bare name
// and reset.
std::string WatchedKey(VideoPosition position) {
    return "RECORDVIDEOCOUNT" + NameOf(position);
}

void CountOne(const std::string& key) {
    LPlayerUtils::Save(key, LPlayerUtils::GetInt(key) + 1);
}

/// The first entry for a slot, or null.
template <class Entry>
const Entry* EntryOf(const List<Entry>& entries, VideoPosition position) {
    const auto found = std::ranges::find(entries, position, &Entry::position);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
bool IsSound(const List<Entry>& entries, int Entry::*count) {
    // EntryOf finds the first entry for a slot, so a second one for the same slot gets another
    // entry's address and fails the test. Lookups would otherwise ignore it silently.
    return std::ranges::all_of(
        entries, [&](const Entry& entry) { return entry.*count >= 0 && EntryOf(entries, entry.position) == &entry; });
}

/// One advert, until its answer.
struct AdRequest {
    VideoPosition position;
    VideoPlayerManager::Action success;
    VideoPlayerManager::Action fail;

    void Succeed(bool isToasted) const {
        // Counted before the callback, so that a callback which checks the cap sees this play
        // included.
        VideoPlayerManager::self->SetPlayCount(position);
        if (success) {
            success();
        } else if (isToasted) {
            UiMgr::Toast("播放成功");
        }
    }

    void Fail(PushType type, AdPlayResultCode result) const {
        // Adverts of other types fail without a toast; just the log and the fail callback tell of
        // them.
        const bool isVideo = type == PushType::Video;
        WDebug::WLog("播放失败", type, result);
        if (isVideo && result == AdPlayResultCode::上限) {
            UiMgr::Toast("已达视频播放上限，请明日再来");
        } else if (isVideo && result == AdPlayResultCode::其他广告播放中) {
            UiMgr::Toast("其他广告播放中，请稍后重试");
        }
        if (fail) {
            fail();
        } else if (isVideo) {
            UiMgr::Toast("播放失败" + NameOf(type));
        }
    }
};

void AskSdk(const AdRequest& request) {
    const int slot = static_cast<int>(request.position);
    WDebug::WLog("进入播放逻辑", request.position);
    if (slot < 0 && !VideoPlayerManager::self->IsHaveVideo(slot)) {
        UiMgr::Toast("广告加载出错，请稍后重试");
        return;
    }
    // The request is captured by copy, because the answer may come after PlayVideoAds has returned
    // and its local request is gone.
    qix::QixSDK::ShowAdAndVideo(slot, [request](bool succeeded, PushType type, AdPlayResultCode result, int) {
        WDebug::WLog("进入SDK逻辑", type);
        if (succeeded) {
            request.Succeed(type == PushType::Video);
        } else {
            request.Fail(type, result);
        }
    });
}

}  // namespace

void VideoPlayerManager::OnLoaded(const Json& source) {
    if (!IsSound(limitVideoList, &VideoLimit::limitCount) || !IsSound(needVideoList, &VideoNeedCount::needCount)) {
        source.Fail("each list takes one entry for a slot, with a count of 0 or more");
    }
}

void VideoPlayerManager::PlayVideoAds(VideoPosition position, Action successCallBack, Action failBack) {
    const AdRequest request{position, std::move(successCallBack), std::move(failBack)};
    if (self->GetIsVideoLimit(position)) {
        UiMgr::Toast(Branch::IsDevice() ? "已达视频播放上限，请明日再来！" : "今日次数已达上限，无法观看！");
    } else if (Branch::IsDevice()) {
        AskSdk(request);
    } else {
        request.Succeed(true);
    }
}

bool VideoPlayerManager::IsHaveVideo(int position) const {
    // Off a device every slot counts as having a video, which matches PlayVideoAds succeeding
    // there without the SDK.
    return !Branch::IsDevice() || qix::QixSDK::getVideoDisplayPosInfo().Contains(position);
}

bool VideoPlayerManager::IsVideoReady(VideoPosition position) const {
    return IsHaveVideo(position) && !GetIsVideoLimit(position);
}

bool VideoPlayerManager::IsAllVideoOpen() const {
    return std::ranges::all_of(EnumValues<VideoPosition>(), [this](VideoPosition slot) { return IsHaveVideo(slot); });
}

bool VideoPlayerManager::IsCurPosLimit(VideoPosition position) const {
    return EntryOf(limitVideoList, position) != nullptr;
}

int VideoPlayerManager::GetVideoLimitCount(VideoPosition position) const {
    const VideoLimit* limit = EntryOf(limitVideoList, position);
    // 0 also stands for a slot without a cap, so ask IsCurPosLimit to tell the two apart.
    return limit ? limit->limitCount : 0;
}

// A game left open past midnight gives the new day's videos: "come back tomorrow" holds tomorrow.
bool VideoPlayerManager::GetIsVideoLimit(VideoPosition position) const {
    // Must come before the count is read, or yesterday's plays would still count. With a limit of
    // 3, the third play closes the slot. An unlisted slot has to be ruled out first, since its 0
    // plays would reach its limit of 0.
    CheckVideoRefresh();
    return IsCurPosLimit(position) && LPlayerUtils::GetInt(NameOf(position)) >= GetVideoLimitCount(position);
}

void VideoPlayerManager::SetPlayCount(VideoPosition position) const {
    // Slots without a cap add to the total alone.
    if (IsCurPosLimit(position)) {
        CountOne(NameOf(position));
    }
    CountOne(AllVideoPlayCount);
}

int VideoPlayerManager::GetAllPlayVideoCount() const {
    return LPlayerUtils::GetInt(AllVideoPlayCount);
}

void VideoPlayerManager::CheckVideoRefresh() const {
    const int today = DateTime::Now().DayOfYear();
    if (LPlayerUtils::GetInt(RefreshVideoDay) == today) {
        return;
    }
    for (const VideoLimit& limit : limitVideoList) {
        LPlayerUtils::Save(NameOf(limit.position), 0);
    }
    // Saved after the resets, so that a refresh cut short is done again at the next check.
    LPlayerUtils::Save(RefreshVideoDay, today);
}

std::string VideoPlayerManager::GetVideoString() {
    // The first answer that is not empty is kept; until there is one, each call asks again.
    if (defaultString.empty()) {
        defaultString = LBaseData::GetServerParamS("VideoPosInfo", "");
    }
    return defaultString;
}

int VideoPlayerManager::GetCurPosCount(VideoPosition position) const {
    return UPlayerUtils::GetInt(WatchedKey(position));
}

void VideoPlayerManager::AddCurPosCount(VideoPosition position) const {
    CountOne(WatchedKey(position));
}

int VideoPlayerManager::GetCurPosLeftCount(VideoPosition position) const {
    const VideoNeedCount* goal = EntryOf(needVideoList, position);
    // Can go below 0 when more videos were watched than needed, or when the slot has no entry and
    // its goal counts as 0. Callers should test for 0 or less.
    return (goal ? goal->needCount : 0) - GetCurPosCount(position);
}

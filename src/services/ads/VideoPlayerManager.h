#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "services/ads/VideoPosition.h"

/// The most adverts that a slot shows in a day.
struct VideoLimit {
    VideoPosition position{};
    int limitCount = 0;
};

/// The videos that unlock a slot's offer.
struct VideoNeedCount {
    VideoPosition position{};
    int needCount = 0;
};

/// The game's door to video adverts, and its player of cut-scene movies.
class VideoPlayerManager : public Component {
public:
    static inline Ref<VideoPlayerManager> self;

    using Action = std::function<void()>;

    List<VideoLimit> limitVideoList;
    List<VideoNeedCount> needVideoList;

    // Adverts (VideoPlayerManagerAdverts.cpp)

    /// At most one of the callbacks runs, once. Neither does when the slot is capped or has no video.
    static void PlayVideoAds(VideoPosition position, Action successCallBack = {}, Action failBack = {});

    /// Asks Java each time: not for every frame.
    bool IsHaveVideo(VideoPosition position) const { return IsHaveVideo(static_cast<int>(position)); }
    bool IsHaveVideo(int position) const;
    bool IsAllVideoOpen() const;

    /// Whether a press can play the slot's video now: it has one, and today's are not used up. Wherever a price or a
    /// button chooses between a video and another way to pay, this decides.
    bool IsVideoReady(VideoPosition position) const;

    bool GetIsVideoLimit(VideoPosition position) const;
    bool IsCurPosLimit(VideoPosition position) const;
    int GetVideoLimitCount(VideoPosition position) const;
    void SetPlayCount(VideoPosition position) const;
    int GetAllPlayVideoCount() const;
    std::string GetVideoString();

    /// The videos watched toward a slot's offer. Its screen adds one after each.
    int GetCurPosCount(VideoPosition position) const;
    void AddCurPosCount(VideoPosition position) const;
    int GetCurPosLeftCount(VideoPosition position) const;

    // Movies

    bool isCanJumpVideo = false;

    /// Plays a cut-scene full screen while the game stands still. The first three ever cannot be skipped.
    void PlayVideoByAndroid(const std::string& videoName, Action success);

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;

    void CheckVideoRefresh() const;
    Routine ShowVideoByAndroid(std::string videoName);

    Action successCall;
    std::string defaultString;
};

#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "services/ads/VideoPosition.h"

/// The game's door to video adverts, and its player of cut-scene movies.
class VideoPlayerManager : public Component {
public:
    static inline Ref<VideoPlayerManager> self;

    using Action = std::function<void()>;

    bool IsHaveVideo(VideoPosition position) const;
    static void PlayVideoAds(VideoPosition position, Action successCallBack = {}, Action failBack = {});
    void PlayVideoByAndroid(const std::string& videoName, Action success);

private:
    void OnCreate() override { self = this; }
};

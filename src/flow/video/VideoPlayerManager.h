#pragma once

#include <functional>
#include <string>

/// Plays cut-scenes over the whole screen.
class VideoPlayerManager {
public:
    static void PlayVideoByAndroid(const std::string& videoName, std::function<void()> successCallBack);
};

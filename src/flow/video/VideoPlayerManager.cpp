/*
 * Hands control on to the caller's action, so that whatever waits for it continues.
 */
#include "flow/video/VideoPlayerManager.h"

#include "engine/core/Faults.h"

void VideoPlayerManager::PlayVideoByAndroid(const std::string& /*videoName*/, std::function<void()> successCallBack) {
    NotYetWritten("VideoPlayerManager::PlayVideoByAndroid");
    // Must hold a function, as calling an empty std::function throws.
    successCallBack();
}

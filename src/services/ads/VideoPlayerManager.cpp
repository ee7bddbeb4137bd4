#include "services/ads/VideoPlayerManager.h"

#include "engine/reflect/Register.h"

REGISTER(VideoPlayerManager, Component, STATE(self));

bool VideoPlayerManager::IsHaveVideo(int) const {
    return NotYetWritten("VideoPlayerManager::IsHaveVideo");
}

void VideoPlayerManager::PlayVideoAds(VideoPosition, Action, Action) {
    NotYetWritten("VideoPlayerManager::PlayVideoAds");
}

void VideoPlayerManager::PlayVideoByAndroid(const std::string&, Action success) {
    NotYetWritten("VideoPlayerManager::PlayVideoByAndroid");
    AfterEvenIfHidden(0, std::move(success));
}

void VideoPlayerManager::OnLoaded(const Json&) {}

void VideoPlayerManager::OnCreate() {
    self = this;
}

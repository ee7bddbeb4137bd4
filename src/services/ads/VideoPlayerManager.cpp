#include "services/ads/VideoPlayerManager.h"

#include "engine/reflect/Register.h"
#include "state/storage/SaveDataManager.h"

RECORD(VideoLimit, FIELDS(position, limitCount));
RECORD(VideoNeedCount, FIELDS(position, needCount));
REGISTER(VideoPlayerManager, Component, FIELDS(limitVideoList, needVideoList), STATE(self, isCanJumpVideo),
         CALL_AS("PlayVideoAds", [](VideoPosition position) { VideoPlayerManager::PlayVideoAds(position); }));

namespace {

/// Movies can be skipped by a player who has seen more than this many.
constexpr int kMoviesBeforeSkipping = 2;

}  // namespace

void VideoPlayerManager::OnCreate() {
    Owner().KeepAcrossScenes();
    self = this;
    CheckVideoRefresh();
    isCanJumpVideo = SaveDataManager::ReadData<int>("ISCANCLICKJUMPVIDEO") > kMoviesBeforeSkipping;
}

void VideoPlayerManager::PlayVideoByAndroid(const std::string&, Action success) {
    NotYetWritten("VideoPlayerManager::PlayVideoByAndroid");
    AfterEvenIfHidden(0, std::move(success));
}

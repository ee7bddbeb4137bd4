/*
 * Sets up the manager that outlives scene changes, and plays cut-scene movies. A movie's callback
 * waits in successCall until the routine has started the movie and two frames have ended;
 * isVideoing stays set one frame longer.
 */
#include "services/ads/VideoPlayerManager.h"

#include "engine/audio/FullScreenMovie.h"
#include "engine/reflect/Register.h"
#include "flow/video/VideoPlayManager.h"
#include "state/storage/SaveDataManager.h"

RECORD(VideoLimit, FIELDS(position, limitCount));
RECORD(VideoNeedCount, FIELDS(position, needCount));
REGISTER(VideoPlayerManager, Component, FIELDS(limitVideoList, needVideoList), STATE(self, isCanJumpVideo),
         CALL_AS("PlayVideoAds", [](VideoPosition position) { VideoPlayerManager::PlayVideoAds(position); }));

namespace {

/// Movies can be skipped by a player who has seen more than this many.
constexpr int kMoviesBeforeSkipping = 2;
constexpr const char* kMoviesSeenKey = "ISCANCLICKJUMPVIDEO";

}  // namespace

void VideoPlayerManager::OnCreate() {
    Owner().KeepAcrossScenes();
    self = this;
    CheckVideoRefresh();
    isCanJumpVideo = SaveDataManager::ReadData<int>(kMoviesSeenKey) > kMoviesBeforeSkipping;
}

void VideoPlayerManager::PlayVideoByAndroid(const std::string& videoName, Action success) {
    // There is one place for a callback, so a second movie started before the first one's callback
    // has run replaces it.
    successCall = std::move(success);
    VideoPlayManager::isVideoing = true;
    Run(ShowVideoByAndroid(videoName));
}

Routine VideoPlayerManager::ShowVideoByAndroid(std::string videoName) {
    const int seen = SaveDataManager::ReadData<int>(kMoviesSeenKey);
    // The saved count goes 0, 1, 2, 3 and then stays. The third movie finds 2 and cannot be
    // skipped, but it sets isCanJumpVideo for the next.
    const bool maySkip = isCanJumpVideo || seen > kMoviesBeforeSkipping;
    if (!maySkip) {
        SaveDataManager::SaveData(kMoviesSeenKey, seen + 1);
    }
    isCanJumpVideo = maySkip || seen == kMoviesBeforeSkipping;
    FullScreenMovie::Play(videoName + ".mp4", maySkip);
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Emptied before the call, so that an action which starts another movie does not lose the new
    // callback.
    if (const Action action = std::exchange(successCall, nullptr)) {
        Safely(action);
    }
    co_await NextFrame();
    VideoPlayManager::isVideoing = false;
}

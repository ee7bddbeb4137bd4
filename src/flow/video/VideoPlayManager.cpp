/*
 * Plays a movie but attaches its picture only some time after the first frame. ShowVide() starts
 * the file and the sound, the player's first-frame signal starts a countdown, and Update() gives
 * the player its image when that runs out. The level's camera is off between ShowVide() and
 * HideVideo().
 */
#include "flow/video/VideoPlayManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MoviePlayer.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "world/camera/CameraMgr.h"

REGISTER(VideoPlayManager, Component, FIELDS(videoName, curPlayer, curImage, videoDealyTime, videoSound),
         STATE(isVideoing), CALLS(ShowVide, HideVideo));

namespace {

void SetLevelCameraEnabled(bool enabled) {
    if (CameraMgr::self) {
        CameraMgr::self->thisCamera->SetEnabled(enabled);
    }
}

}  // namespace

void VideoPlayManager::OnCreate() {
    curPlayer->onFirstFrame = Guarded([this] { StartDelay(); });
}

void VideoPlayManager::StartDelay() {
    isShow = true;
    delayTime = videoDealyTime;
}

void VideoPlayManager::Update() {
    if (!isShow) {
        return;
    }
    // Counts real time, since game time stands still under a paused game. With videoDealyTime at
    // 0.5 and real frames of 0.25, the second update shows the picture; at 0 the first one does.
    delayTime -= Time::RealDelta();
    if (delayTime <= 0) {
        curPlayer->SetDisplay(curImage);
        isShow = false;
    }
}

void VideoPlayManager::ShowVide() {
    isVideoing = true;
    SetLevelCameraEnabled(false);
    curPlayer->Play(videoName + ".mp4");
    if (videoSound) {
        videoSound->Play();
    }
}

void VideoPlayManager::HideVideo() {
    isVideoing = false;
    StartDelay();
    curPlayer->Close();
    curPlayer->SetDisplay(nullptr);
    SetLevelCameraEnabled(true);
    if (videoSound) {
        videoSound->Stop();
    }
}

/*
 * Shows a movie by one of two routes, picked by a setting: the full-screen player, or this panel
 * over the paused game. On the panel route the caller's action is either stored for End() to run
 * after the movie, or handed to OpenPanel() to run at the start. A saved flag decides whether the
 * skip button shows.
 */
#include "flow/video/PanelTranformVideo.h"

#include "engine/platform/Settings.h"
#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"
#include "services/ads/VideoPlayerManager.h"
#include "state/storage/SaveDataManager.h"

REGISTER(PanelTranformVideo, CutScenePanel, FIELDS(JumpObj), CALLS(ClickJump));

namespace {

constexpr const char* kPanelName = "PanelTransformVideo";
constexpr const char* kSeenKey = "FIRSTTRANSFORMVIDEO";

void ShowMovie(const PanelTranformVideo::Action& afterFullScreen, const PanelTranformVideo::Action& beforePanel) {
    if (Settings::fullScreenMovies) {
        VideoPlayerManager::self->PlayVideoByAndroid("transformVideo", afterFullScreen);
        return;
    }
    // The stick held through the film drives on after it, as the keys do.
    TimeScale::SetPause(true);
    UiMgr::self->OpenPanel(kPanelName, beforePanel);
}

}  // namespace

void PanelTranformVideo::Play(const Action& action) {
    // Only the panel route stores the action. The full-screen player receives it directly, so
    // End() has no second copy to run.
    ShowMovie(action, [action] { videoSuccessCall = action; });
}

void PanelTranformVideo::PlayOver(const Action& action) {
    ShowMovie(action, action);
}

void PanelTranformVideo::OnEnable() {
    if (Settings::services == Services::Editor) {
        SoundEffectMgr::self->SetBgAudioVolume(0);
    }
    // Read before the flag is written, so the showing that sets it still hides the skip button.
    const bool wasSeen = SaveDataManager::ReadData<bool>(kSeenKey);
    JumpObj->SetActive(wasSeen);
    if (!wasSeen) {
        SaveDataManager::SaveData(kSeenKey, true);
    }
    CutScenePanel::OnEnable();
}

void PanelTranformVideo::End() {
    Close(videoSuccessCall, kPanelName);
    if (SoundEffectMgr::self->beAllSoundPlay) {
        SoundEffectMgr::self->SetBgAudioVolume(1);
    }
}

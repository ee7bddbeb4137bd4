#include "flow/video/PanelTranformVideo.h"

#include "engine/platform/Settings.h"
#include "engine/reflect/Register.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "services/ads/VideoPlayerManager.h"

REGISTER(PanelTranformVideo, Component);

namespace {

constexpr const char* kPanelName = "PanelTransformVideo";

void ShowMovie(const PanelTranformVideo::Action& afterFullScreen, const PanelTranformVideo::Action& beforePanel) {
    if (Settings::fullScreenMovies) {
        VideoPlayerManager::self->PlayVideoByAndroid("transformVideo", afterFullScreen);
        return;
    }
    if (GamePanel::self) {
        GamePanel::self->PauseGame();
    } else {
        TimeScale::SetPause(true);
    }
    UiMgr::self->OpenPanel(kPanelName, beforePanel);
}

}  // namespace

void PanelTranformVideo::Play(const Action& action) {
    ShowMovie(action, [action] { videoSuccessCall = action; });
}

void PanelTranformVideo::PlayOver(const Action& action) {
    ShowMovie(action, action);
}

void PanelTranformVideo::Update() {
    UiMgr::self->HidePanel(kPanelName);
    TimeScale::SetPause(false);
    if (const Action action = std::exchange(videoSuccessCall, nullptr)) {
        action();
    }
}

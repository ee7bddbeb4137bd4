/*
 * Runs a movie for as long as the panel is enabled. Enabling starts the movie and holds the back
 * key with an empty action; the player's finish signal then leads through End() to Close(), which
 * runs the opener's action, stops the movie, lifts the pause and hides the panel.
 */
#include "flow/video/CutScenePanel.h"

#include "engine/audio/MoviePlayer.h"
#include "engine/reflect/Register.h"
#include "flow/video/VideoPlayManager.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"

REGISTER(CutScenePanel, Component, FIELDS(videoPlay), STATE(isPlay));

void CutScenePanel::OnCreate() {
    videoPlay->curPlayer->onFinished = Guarded([this] { End(); });
}

void CutScenePanel::OnEnable() {
    videoPlay->ShowVide();
    isPlay = true;
    backTicket = UiMgr::self->PushPanelAction([] {});
}

void CutScenePanel::OnDisable() {
    if (UiMgr::self) {
        UiMgr::self->RemovePanelAction(backTicket);
    }
}

void CutScenePanel::Close(Action& successCall, const std::string& panelName) {
    // Clearing the flag here lets only the first call through, for instance when a skip is
    // followed by the movie's own finish.
    if (!std::exchange(isPlay, false)) {
        return;
    }
    // An action that fails must not leave the game paused behind a finished movie.
    if (const Action action = std::exchange(successCall, nullptr)) {
        Safely(action);
    }
    videoPlay->HideVideo();
    TimeScale::SetPause(false);
    UiMgr::self->HidePanel(panelName);
}

#pragma once

#include "flow/video/CutScenePanel.h"

/// The movie of the racing car merging with its plane.
class PanelTranformVideo : public CutScenePanel {
public:
    /// Runs once, when the movie is over.
    static inline Action videoSuccessCall;

    Ref<Object> JumpObj;  // the skip button, shown from the second time on

    /// Plays the movie, full screen or in this panel, and then runs the action.
    static void Play(const Action& action);

    /// The same, but the panel runs the action as it opens. Nothing runs under a full-screen movie, so there it waits.
    static void PlayOver(const Action& action);

    void ClickJump() { End(); }

private:
    void OnEnable() override;
    void End() override;
};

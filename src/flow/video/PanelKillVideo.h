#pragma once

#include "flow/video/CutScenePanel.h"

/// The movie of the first boss's fall.
class PanelKillVideo : public CutScenePanel {
public:
    /// Runs once, when the movie is over.
    static inline Action videoSuccessCall;

private:
    void End() override;
};

#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Stands over the paused game for the movie of the first boss's fall, and then releases its opener's pause.
/// It has no movie yet, so it ends in its first frame.
class PanelKillVideo : public Component {
public:
    /// Runs once, when the movie is over.
    static inline std::function<void()> videoSuccessCall;

private:
    void Update() override;
};

#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Stands over the paused game for the movie of the merge, and then releases the pause.
/// It has no movie yet, so it ends in its first frame.
class PanelTranformVideo : public Component {
public:
    using Action = std::function<void()>;

    /// Runs once, when the movie is over.
    static inline Action videoSuccessCall;

    /// Plays the movie, full screen or in this panel, and then runs the action.
    static void Play(const Action& action);

    /// The same, but the panel runs the action as it opens. Nothing runs under a full-screen movie, so there it waits.
    static void PlayOver(const Action& action);

private:
    void Update() override;
};

#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class VideoPlayManager;

/// Plays a cut-scene over the paused game, and then releases the pause that its opener took. Meanwhile the back key
/// does nothing, rather than pause the level behind the movie.
class CutScenePanel : public Component {
public:
    using Action = std::function<void()>;

    Ref<VideoPlayManager> videoPlay;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Runs when the movie is over.
    virtual void End() = 0;

    /// Runs and forgets the opener's action, and gives the game back.
    void Close(Action& successCall, const std::string& panelName);

private:
    int backTicket = 0;  // of the back action it holds, or 0
    friend Registration<CutScenePanel>;

    void OnCreate() override;

    bool isPlay = false;
};

#pragma once

#include <string>

#include "engine/scene/Component.h"

class AudioSource;
class MoviePlayer;
class RawImage;

/// Plays a movie in a panel, with the level's camera off meanwhile.
class VideoPlayManager : public Component {
public:
    /// A cut-scene or a preview is playing, in a panel or full screen.
    static inline bool isVideoing = false;

    std::string videoName;  // without its extension
    Ref<MoviePlayer> curPlayer;
    Ref<RawImage> curImage;
    float videoDealyTime = 0;  // real seconds from the first frame until the picture shows
    Ref<AudioSource> videoSound;

    void ShowVide();
    void HideVideo();

private:
    void OnCreate() override;
    void Update() override;

    void StartDelay();

    float delayTime = 0;
    bool isShow = false;  // the delay is running
};

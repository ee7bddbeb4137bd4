#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Movie;
class RawImage;

/// Plays a movie, with its sound, into an image of a panel. It runs on real time, and closes when it is hidden.
class MoviePlayer : public Component {
public:
    /// The image that shows the movie. Change it with SetDisplay.
    Ref<RawImage> display;
    bool loop = false;

    // Called from a later update, never inside `Play`. They may close the player or start another movie.
    std::function<void()> onFirstFrame;
    /// Each time the movie reaches its end, and also when the file is missing or is no movie.
    std::function<void()> onFinished;

    MoviePlayer();
    ~MoviePlayer() override;

    /// Starts a file of the asset folder ("killVideo.mp4") from its beginning.
    void Play(const std::string& assetName);
    /// Stops without a report, and lets go of the file and the picture.
    void Close();
    bool IsPlaying() const { return state == State::Starting || state == State::Playing; }

    /// Attaches another image, or none. The one before is left blank.
    void SetDisplay(Ref<RawImage> image);

private:
    enum class State { Closed, Starting, Playing, Finished };

    void OnDisable() override;
    void Update() override;

    void Finish();
    void ShowPicture();

    std::unique_ptr<Movie> movie;
    State state = State::Closed;
};

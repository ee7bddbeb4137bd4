/*
 * Steps a movie through `Starting`, `Playing` and `Finished`, copying its picture to `display` on
 * the way. `Play` only sets things up; the first `Update` reports the first frame, later ones
 * advance the movie, and `Finish` handles the end.
 */
#include "engine/audio/MoviePlayer.h"

#include "engine/audio/movie/Movie.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/ui/RawImage.h"

REGISTER(MoviePlayer, Component, FIELDS(display, loop), CALLS(Play, Close, IsPlaying));

namespace {

/// Takes a copy, since the listener may replace itself.
void Report(std::function<void()> listener) {
    if (listener) {
        listener();
    }
}

}  // namespace

MoviePlayer::MoviePlayer() = default;
MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::Play(const std::string& assetName) {
    movie = std::make_unique<Movie>(assetName);
    state = State::Starting;
    ShowPicture();
}

void MoviePlayer::Close() {
    movie.reset();
    state = State::Closed;
    ShowPicture();
}

void MoviePlayer::SetDisplay(Ref<RawImage> image) {
    if (display) {
        display->texture = {};
    }
    display = image;
    ShowPicture();
}

void MoviePlayer::OnDisable() {
    Close();
}

void MoviePlayer::Update() {
    if (state == State::Starting) {
        state = State::Playing;
        // A missing file gets no first-frame report; the next update takes it to `Finish`.
        if (movie->Exists()) {
            Report(onFirstFrame);
        }
    } else if (state == State::Playing) {
        movie->Advance(Time::RealDelta());
        ShowPicture();
        if (movie->IsOver()) {
            Finish();
        }
    }
}

void MoviePlayer::Finish() {
    // Without the check for the file, a looping player would report a missing one on each update.
    if (loop && movie->Exists()) {
        movie->Rewind();
    } else {
        state = State::Finished;
    }
    // Last, as the listener may replace or close the movie.
    Report(onFinished);
}

void MoviePlayer::ShowPicture() {
    if (display) {
        display->texture = movie ? movie->Picture() : Texture();
    }
}

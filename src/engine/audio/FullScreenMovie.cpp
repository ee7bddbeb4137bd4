/*
 * Keeps one movie and puts it in place of the game's frame: `Advance` plays and draws it, and at
 * its end or an allowed touch calls `Stop`, which resumes the held sounds.
 */
#include "engine/audio/FullScreenMovie.h"

#include "engine/audio/Audio.h"
#include "engine/audio/movie/Movie.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Gui.h"

namespace {

std::unique_ptr<Movie> movie;
bool canSkip = false;

/// Scaled to fill the screen, so the longer side is cropped.
void Draw() {
    const Vec2 screen = Screen::Size();
    const Vec2 scales = screen / movie->Size();
    // A 500 by 500 movie on a 1000 by 500 screen has scales 2 and 1; taking 2 crops 250 above and
    // below.
    const Vec2 size = movie->Size() * std::max(scales.x, scales.y);
    Gui::Clear();
    Gui::HideCameras();
    Gui::DrawTexture({(screen - size) / 2.0f, (screen + size) / 2.0f}, movie->Picture());
}

}  // namespace

void FullScreenMovie::Play(const std::string& assetName, bool endsOnTouch) {
    Audio::Suspend();
    movie = std::make_unique<Movie>(assetName);
    canSkip = endsOnTouch;
}

bool FullScreenMovie::IsPlaying() {
    return movie != nullptr;
}

void FullScreenMovie::Advance(float realSeconds) {
    movie->Advance(realSeconds);
    // Called outside the condition, so that input is taken even when a touch cannot end the movie.
    const bool wasTouched = Input::SkipFrame();
    if (movie->IsOver() || (canSkip && wasTouched)) {
        Stop();
    } else {
        Draw();
    }
}

void FullScreenMovie::Stop() {
    movie.reset();
    Gui::Clear();
    Audio::Resume();
}

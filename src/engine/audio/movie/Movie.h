#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Playback.h"
#include "engine/audio/movie/MovieInfo.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

/// One showing of a movie file. It keeps time by itself, and decodes only what is heard or drawn.
class Movie {
public:
    /// Starts the sound. A file that is missing or is no movie is logged, and is over at once.
    explicit Movie(const std::string& assetName);

    void Advance(float seconds) { time += seconds; }
    void Rewind();

    bool Exists() const { return info.has_value(); }
    bool IsOver() const { return !info || time >= info->seconds; }
    /// In pixels.
    Vec2 Size() const { return info ? Vec2(info->width, info->height) : Vec2(0); }

    /// The present frame, in the same texture throughout; no texture if the movie does not exist.
    Texture Picture();

private:
    class Reel;

    std::string path;
    std::optional<MovieInfo> info;
    float time = 0;
    std::shared_ptr<Reel> reel;
    Texture screen;
    Playback sound;
};

#include "engine/audio/movie/Movie.h"

#include "engine/audio/Audio.h"
#include "engine/audio/movie/MovieDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

/// A decoder that is opened when it is first needed. Pictures that are yet to be drawn share it.
class Movie::Reel {
public:
    explicit Reel(std::string path) : path(std::move(path)) {}

    MovieDecoder* Decoder() {
        if (!decoder) {
            decoder = MovieDecoder::Open(path);
        }
        return decoder->get();
    }

private:
    std::string path;
    std::optional<MovieDecoder::Owner> decoder;
};

Movie::Movie(const std::string& assetName) : path(Files::AssetFolder() + "/" + assetName), info(MovieInfo::Read(path)) {
    if (info) {
        screen = Texture(info->width, info->height);
        Rewind();
    } else {
        Log::Warning("The movie {} is missing or damaged", assetName);
    }
}

void Movie::Rewind() {
    time = 0;
    reel = std::make_shared<Reel>(path);
    if (Audio::IsOpen() && reel->Decoder()) {
        sound = Playback(reel->Decoder()->DecodeSound());
    }
}

Texture Movie::Picture() {
    screen.Repaint([reel = reel, time = time, width = screen.Width(), height = screen.Height()] {
        MovieDecoder* decoder = reel->Decoder();
        return decoder ? decoder->PictureAt(time) : Bitmap(width, height, Pixel{.a = 255});
    });
    return screen;
}

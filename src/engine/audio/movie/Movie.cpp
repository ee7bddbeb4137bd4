/*
 * Keeps a movie's clock and links it to decoding. A rewind zeroes the time, makes a fresh reel
 * and, if audio is open, decodes the whole sound track at once. A picture request hands the
 * texture a callback that asks the reel for the frame of that moment.
 */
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
        // A failed open leaves a null owner inside the optional, so it is neither tried nor logged
        // again.
        if (!decoder) {
            decoder = MovieDecoder::Open(path);
        }
        return decoder->get();
    }

    /// Black when the file cannot be decoded.
    const Bitmap& PictureAt(double seconds, glm::ivec2 size) {
        if (MovieDecoder* opened = Decoder()) {
            return opened->PictureAt(seconds);
        }
        if (blank.IsEmpty()) {
            blank = Bitmap(size.x, size.y, Pixel{.a = 255});
        }
        return blank;
    }

private:
    std::string path;
    std::optional<MovieDecoder::Owner> decoder;
    Bitmap blank;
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
    // The captures are copies, so the callback keeps its reel and time even after a rewind
    // replaces both.
    screen.Repaint([reel = reel, time = time, size = glm::ivec2(screen.Width(), screen.Height())]() -> const Bitmap& {
        return reel->PictureAt(time, size);
    });
    return screen;
}

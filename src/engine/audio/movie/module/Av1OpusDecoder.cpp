// Built as a module of its own by cmake/MovieDecoder.cmake, so it may call nothing of the engine that is not inline,
// but for the files that cmake/MovieDecoder.cmake shares with it.

#include <fstream>
#include <iterator>

#include "engine/audio/movie/MovieDecoder.h"
#include "engine/audio/movie/Mp4.h"
#include "engine/audio/movie/module/Av1Pictures.h"
#include "engine/audio/movie/module/OpusSound.h"

namespace {

std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// An MP4 file of AV1 pictures and Opus sound.
class Av1OpusDecoder : public MovieDecoder {
public:
    explicit Av1OpusDecoder(const char* path)
        : bytes(ReadFile(path)), file(Mp4::Read(bytes)), videoTrack(file ? file->Find("av01") : nullptr) {
        if (videoTrack) {
            video.emplace(*videoTrack);
            upcoming = video->Next();
        }
    }

    bool IsOpen() const { return upcoming.has_value(); }

    const Bitmap& PictureAt(double seconds) override {
        std::optional<Av1Pictures::Picture> due;
        while (upcoming && (SecondsOf(*upcoming) <= seconds || (!due && picture.IsEmpty()))) {
            due = std::move(upcoming);
            upcoming = video->Next();
        }
        if (due) {
            // One that cannot be shown leaves the last good one.
            due->ToRgba(picture);
        }
        return picture;
    }

    Pcm DecodeSound() override { return DecodeOpus(file->Find("Opus")); }

private:
    double SecondsOf(const Av1Pictures::Picture& decoded) const {
        return static_cast<double>(decoded.Time()) / videoTrack->ticksPerSecond;
    }

    std::string bytes;
    std::optional<Mp4::File> file;
    const Mp4::Track* videoTrack = nullptr;
    std::optional<Av1Pictures> video;
    std::optional<Av1Pictures::Picture> upcoming;
    Bitmap picture;
};

}  // namespace

MovieDecoder* NewMovieDecoder(const char* path) {
    auto decoder = std::make_unique<Av1OpusDecoder>(path);
    return decoder->IsOpen() ? decoder.release() : nullptr;
}

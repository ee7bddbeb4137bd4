#include "engine/audio/movie/MovieDecoder.h"
#include "engine/audio/movie/Mp4.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "playtest/fuzz/Fuzz.h"

namespace {

/// The bytes past a movie's header are mostly pictures, which mutants seldom reach from so far, so a seed keeps the
/// header and the first few samples.
constexpr std::size_t kSampleBytesKept = 4096;

std::vector<std::string> MovieSeeds(Playtest&) {
    std::vector<std::string> seeds;
    for (const char* name : {"transformVideo", "killVideo"}) {
        const std::string movie = Content::ReadText(fmt::format("assets/{}.mp4", name)).value_or("");
        seeds.push_back(movie.substr(0, movie.find("mdat") + kSampleBytesKept));
    }
    return seeds;
}

void CheckSamples(const Mp4::Track& track, std::string_view bytes) {
    uint64_t time = 0;
    for (const Mp4::Sample& sample : track.samples) {
        if (sample.data.data() < bytes.data() ||
            sample.data.data() + sample.data.size() > bytes.data() + bytes.size()) {
            throw FuzzFinding("a sample of " + track.codec + " lies outside the file");
        }
        if (sample.time < time) {
            throw FuzzFinding("the samples of " + track.codec + " go back in time");
        }
        time = sample.time;
    }
}

/// The decoders take what the reader took, to its last picture and its whole sound.
void Decode(const std::string& bytes) {
    static const TemporaryFolder folder;
    const std::string path = folder.Path() + "/fuzz.mp4";
    Files::Write(path, bytes);
    if (const MovieDecoder::Owner decoder = MovieDecoder::Open(path)) {
        decoder->PictureAt(0);
        decoder->PictureAt(1e9);
        decoder->DecodeSound();
    }
}

bool TryMovie(Playtest&, const std::string& bytes) {
    const std::optional<Mp4::File> file = Mp4::Read(bytes);
    if (!file) {
        return false;
    }
    for (const Mp4::Track& track : file->tracks) {
        CheckSamples(track, bytes);
        Mp4::ReadOpusSetup(track.config);
    }
    Decode(bytes);
    return true;
}

using namespace std::string_literals;

// Sizes and counts of none, one and all but endless, and the boxes that hold them.
const FuzzTarget kMovie("movie",
                        {"moov", "trak", "stbl", "stsz", "stco", "co64", "av1C", "dOps", "\0\0\0\0"s, "\0\0\0\1"s,
                         "\xff\xff\xff\xff"},
                        MovieSeeds, TryMovie);

}  // namespace

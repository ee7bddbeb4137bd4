/*
 * Reads real movies and damaged copies of them, and compares what Mp4::Read returns with ffprobe's
 * answers, with known counts or with limits. Samples are views into the string that was read, so
 * that string has to outlive the parsed file, and subtracting its start from a sample gives a file
 * offset. Damage is done in place: helpers search for the four letters of a box type, step back to
 * its size field and overwrite big-endian numbers at fixed distances from there. The last test
 * saves its edited movies to disk and goes through MovieInfo and MovieDecoder, which take a path.
 */
#include "engine/audio/movie/Mp4.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>

#include "engine/audio/movie/MovieDecoder.h"
#include "engine/audio/movie/MovieInfo.h"
#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace {

std::string MoviePath(const std::string& name) {
    return Content::DefaultFolders().front() + "/assets/" + name + ".mp4";
}

std::string GameMovie(const std::string& name) {
    return Files::Read(MoviePath(name)).value_or("");
}

/// Where ffprobe, which shares no code with the reader, finds each packet of a stream: its size and place.
std::vector<std::string> ProbedPackets(const std::string& name, const char* stream) {
    // With p=0 each line is bare, as in "812,4096", the same form that ReadPackets builds, so the
    // two lists compare as text.
    const std::string command = fmt::format(
        "ffprobe -v error -select_streams {} -show_entries packet=size,pos -of csv=p=0 '{}'", stream, MoviePath(name));
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> packets;
    std::array<char, 256> line{};
    while (fgets(line.data(), line.size(), pipe.get())) {
        // A packet that carries side data, such as the encoder's lead-in, ends with a comma and an empty line.
        const std::string_view packet = Trim(line.data());
        if (!packet.empty()) {
            // Cuts at the second comma: "812,4096," becomes "812,4096". Without a second comma
            // find gives npos and the whole line is kept.
            packets.emplace_back(packet.substr(0, packet.find(',', packet.find(',') + 1)));
        }
    }
    return packets;
}

// The bytes must be the very buffer the track was read from, since each place is a pointer
// difference within it.
std::vector<std::string> ReadPackets(const Mp4::Track& track, std::string_view bytes) {
    std::vector<std::string> packets;
    for (const Mp4::Sample& sample : track.samples) {
        packets.push_back(fmt::format("{},{}", sample.data.size(), sample.data.data() - bytes.data()));
    }
    return packets;
}

TEST(Mp4Test, FindsEverySampleOfTheGamesMoviesWhereTheToolFindsIt) {
    for (const char* name : {"transformVideo", "killVideo"}) {
        const std::string bytes = GameMovie(name);
        const std::optional<Mp4::File> file = Mp4::Read(bytes);
        ASSERT_TRUE(file) << name;
        EXPECT_NEAR(file->seconds, 4, 0.05);

        const Mp4::Track* pictures = file->Find("av01");
        ASSERT_TRUE(pictures);
        EXPECT_EQ(pictures->width, 960);
        EXPECT_EQ(pictures->height, 540);
        ASSERT_EQ(pictures->samples.size(), 100u);
        for (size_t i = 0; i < pictures->samples.size(); ++i) {
            // At 25 pictures a second, the 100 pictures fill the 4 seconds expected above; picture
            // 50 is due at 2 s.
            EXPECT_DOUBLE_EQ(pictures->SecondsOf(pictures->samples[i]), i / 25.0);
        }
        // The cast matters where char is signed: the byte 0x81 would otherwise compare as -127.
        EXPECT_EQ(static_cast<uint8_t>(pictures->config[0]), 0x81) << "the setup's marker and version";
        EXPECT_EQ(ReadPackets(*pictures, bytes), ProbedPackets(name, "v"));

        const Mp4::Track* sound = file->Find("Opus");
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->ticksPerSecond, 48000u);
        // Sample 50 has fifty packets before it, and 50 times 20 ms is 1 s.
        EXPECT_DOUBLE_EQ(sound->SecondsOf(sound->samples[50]), 1) << "packets of 20 ms";
        EXPECT_EQ(ReadPackets(*sound, bytes), ProbedPackets(name, "a"));
        const std::optional<Mp4::OpusSetup> setup = Mp4::ReadOpusSetup(sound->config);
        ASSERT_TRUE(setup);
        EXPECT_EQ(setup->channels, 2);
        EXPECT_EQ(setup->preSkip, 312) << "what the encoder puts before the sound";
        EXPECT_EQ(setup->gain, 0);
    }
}

/// Where the header of a box of that type starts, the first or a later one. The movie header comes before the
/// samples, so the first matches are the boxes.
size_t BoxAt(const std::string& bytes, std::string_view type, int later = 0) {
    // Finds the type text, which follows the four bytes of the size; the caller subtracts nothing
    // more. The type has to occur in the bytes, often enough for the match asked for.
    size_t at = bytes.find(type);
    for (int i = 0; i < later; ++i) {
        at = bytes.find(type, at + 1);
    }
    return at - 4;
}

uint32_t NumberAt(const std::string& bytes, size_t at) {
    uint32_t number = 0;
    for (size_t i = at; i < at + 4; ++i) {
        // Big-endian, so 00 00 01 02 gives 258. The cast keeps a byte above 0x7f from being
        // sign-extended over the bytes already read.
        number = number << 8 | static_cast<uint8_t>(bytes[i]);
    }
    return number;
}

// The inverse of NumberAt: it fills the last byte first and shifts the rest down. The length of
// the string stays the same, so the offsets of everything after it still hold.
void SetNumber(std::string& bytes, size_t at, uint32_t number) {
    for (int i = 3; i >= 0; --i, number >>= 8) {
        bytes[at + i] = static_cast<char>(number & 0xff);
    }
}

/// Where each box of the movie header starts and ends, short of the header's end.
std::vector<size_t> HeaderBoxEdges(const std::string& bytes) {
    const size_t headerEnd = BoxAt(bytes, "moov") + NumberAt(bytes, BoxAt(bytes, "moov"));
    std::vector<size_t> edges;
    for (const char* type : {"ftyp", "moov", "mvhd", "trak", "tkhd", "mdia", "mdhd", "hdlr", "minf", "stbl", "stsd",
                             "av01", "av1C", "Opus", "dOps", "stts", "stsc", "stsz", "stco"}) {
        // A failed search also ends the loop, because npos is larger than any header end. Types
        // that occur in both tracks add edges for each.
        for (size_t at = bytes.find(type); at < headerEnd; at = bytes.find(type, at + 1)) {
            edges.push_back(at - 4);
            // A cut exactly at the header's end would leave the header whole and readable, so ends
            // are held one byte short of it. That lets the caller demand failure at every edge.
            edges.push_back(std::min<size_t>(at - 4 + NumberAt(bytes, at - 4), headerEnd - 1));
        }
    }
    return edges;
}

/// The samples that a file still holds lie inside it, and run forward in time.
void ExpectSamplesInside(const Mp4::File& file, std::string_view bytes) {
    for (const Mp4::Track& track : file.tracks) {
        // Equal times pass; only a step backwards fails.
        uint64_t time = 0;
        for (const Mp4::Sample& sample : track.samples) {
            EXPECT_GE(sample.data.data(), bytes.data());
            EXPECT_LE(sample.data.data() + sample.data.size(), bytes.data() + bytes.size());
            EXPECT_GE(sample.time, time);
            time = sample.time;
        }
    }
}

// One way to spoil a copy of the movie, with the outcome expected from reading it.
struct Damage {
    const char* what;
    std::function<void(std::string& bytes)> damage;
    int pictures;  // that it still holds; -1 for none at all, as no movie
};

TEST(Mp4Test, DamagedFilesFailOrKeepWhatTheyHoldWhole) {
    const std::string whole = GameMovie("transformVideo");
    const std::optional<Mp4::File> wholeFile = Mp4::Read(whole);
    ASSERT_TRUE(wholeFile);
    // Skips the size and type of the box, so this is the offset of the first byte of its contents.
    const size_t samples = BoxAt(whole, "mdat") + 8;
    const std::vector<Mp4::Sample>& pictures = wholeFile->Find("av01")->samples;
    const size_t firstPicture = pictures.front().data.data() - whole.data();
    // Counts the pictures that end within the first half of the file. The case that cuts the file
    // in half must keep just these, and drop a picture the cut goes through.
    const int heldInHalf = static_cast<int>(std::ranges::count_if(pictures, [&](const Mp4::Sample& sample) {
        return sample.data.data() + sample.data.size() <= whole.data() + whole.size() / 2;
    }));
    // The returned edits capture by value because they run later, when the parameters of this call
    // are gone.
    const auto sizeOf = [](const char* type, uint32_t size) {
        return [=](std::string& bytes) { SetNumber(bytes, BoxAt(bytes, type), size); };
    };
    // The distance counts from the start of the box. Size, type, version and flags take 12 bytes,
    // so 12 is the first field of a table: the count in stts and stco, but the shared sample size
    // in stsz, whose count is at 16.
    const auto fieldOf = [](const char* type, size_t at, uint32_t value) {
        return [=](std::string& bytes) { SetNumber(bytes, BoxAt(bytes, type) + at, value); };
    };
    // A child starts at least 8 bytes into its parent, so a size 8 above the parent's makes it end
    // at least 16 bytes past the parent's end.
    const auto parentSizePlus = [](const char* type, const char* parent) {
        return [=](std::string& bytes) {
            SetNumber(bytes, BoxAt(bytes, type), NumberAt(bytes, BoxAt(bytes, parent)) + 8);
        };
    };
    const std::vector<Damage> cases = {
        {"nothing", [](std::string&) {}, 100},
        {"cut after the header", [=](std::string& bytes) { bytes.resize(samples); }, 0},
        {"cut in the middle of the samples", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }, heldInHalf},
        {"a header that reaches past the end", sizeOf("moov", static_cast<uint32_t>(whole.size())), -1},
        {"a 64-bit size past the end",
         [](std::string& bytes) {
             // A size of 1 says that the real size is the 64-bit number after the type, which the
             // next line writes over the first contents of the box. The explicit length of 8 keeps
             // the zero bytes in the string.
             SetNumber(bytes, BoxAt(bytes, "moov"), 1);
             bytes.replace(BoxAt(bytes, "moov") + 8, 8, std::string("\xff\xff\xff\xff\0\0\0\0", 8));
         },
         -1},
        {"a header of size zero, reaching to the end", sizeOf("moov", 0), 100},
        {"a table of size zero, taking the tables after it", sizeOf("stsz", 0), -1},
        {"a box smaller than its own header", sizeOf("stsd", 7), -1},
        {"a table larger than its list", parentSizePlus("stsz", "stbl"), -1},
        {"a track larger than the header", parentSizePlus("trak", "moov"), -1},
        {"a setup larger than its description", parentSizePlus("av1C", "av01"), -1},
        {"more sizes than the table holds", fieldOf("stsz", 16, 0xffffffff), -1},
        {"more chunks than the table holds", fieldOf("stco", 12, 0xffffffff), -1},
        {"more durations than the table holds", fieldOf("stts", 12, 0xffffffff), -1},
        {"runs of chunks out of order", [](std::string& bytes) { SetNumber(bytes, BoxAt(bytes, "stsc", 1) + 28, 1); },
         -1},
        {"a first chunk past the end", fieldOf("stco", 16, 0xfffffff0), 0},
        {"one endless size for every sample",
         [=](std::string& bytes) {
             // A shared size other than zero replaces the table of sizes. Sample count, samples
             // per chunk and run of durations are then raised together, so the tables agree and
             // only the end of the file limits the samples. At one byte each, a first picture at
             // 200 in a file of 1000 bytes would give 800.
             SetNumber(bytes, BoxAt(bytes, "stsz") + 12, 1);
             SetNumber(bytes, BoxAt(bytes, "stsz") + 16, 0xffffffff);
             SetNumber(bytes, BoxAt(bytes, "stsc") + 20, 0xffffffff);
             SetNumber(bytes, BoxAt(bytes, "stts") + 16, 0xffffffff);
         },
         static_cast<int>(whole.size() - firstPicture)},
    };
    for (const Damage& damage : cases) {
        // Each case starts from a fresh copy, so damage does not add up.
        std::string bytes = whole;
        damage.damage(bytes);
        const std::optional<Mp4::File> file = Mp4::Read(bytes);
        if (damage.pictures < 0) {
            EXPECT_FALSE(file) << damage.what;
            continue;
        }
        ASSERT_TRUE(file) << damage.what;
        ASSERT_TRUE(file->Find("av01")) << damage.what;
        EXPECT_EQ(file->Find("av01")->samples.size(), damage.pictures) << damage.what;
        // Checked against the damaged copy, since the samples point into that and not into the
        // whole movie.
        ExpectSamplesInside(*file, bytes);
    }

    // Cuts inside the header must fail outright, whereas the cuts behind it in the cases above
    // still give a file with fewer samples.
    for (const size_t edge : HeaderBoxEdges(whole)) {
        EXPECT_FALSE(Mp4::Read(std::string_view(whole).substr(0, edge))) << "cut at " << edge;
    }
}

TEST(Mp4Test, TakesOnlyOpusSetupsOfOneStream) {
    // Version, channels, lead-in, the rate encoded, a gain of -1 dB and the channel mapping.
    const std::string stereo("\0\2\1\x38\0\0\xbb\x80\xff\0\0", 11);
    const std::optional<Mp4::OpusSetup> setup = Mp4::ReadOpusSetup(stereo);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->channels, 2);
    EXPECT_EQ(setup->preSkip, 312);
    EXPECT_EQ(setup->gain, -256) << "a gain is signed";

    const auto changed = [&](size_t at, char value) { return std::string(stereo).replace(at, 1, 1, value); };
    EXPECT_TRUE(Mp4::ReadOpusSetup(changed(1, 1)));
    // In turn: one byte short, another version, no channels, three channels, and a channel mapping
    // other than 0.
    for (const std::string& refused :
         {stereo.substr(0, 10), changed(0, 1), changed(1, 0), changed(1, 3), changed(10, 1)}) {
        EXPECT_FALSE(Mp4::ReadOpusSetup(refused));
    }
}

}  // namespace

namespace {

/// The first box of that type past `from`.
size_t BoxAfter(const std::string& bytes, std::string_view type, size_t from) {
    return bytes.find(type, from) - 4;
}

std::string Saved(const std::string& bytes, const std::string& name) {
    const std::string path = testing::TempDir() + name;
    EXPECT_TRUE(Files::Write(path, bytes));
    return path;
}

}  // namespace

TEST(Mp4Test, ClaimsOfHugePicturesOrEndlessSoundAreNotBelieved) {
    const std::string whole = GameMovie("killVideo");
    std::string huge = whole;
    // The search starts at stsd, so an av01 earlier in the file is not taken for the description.
    // Width and height are two 16-bit numbers at 32 and 34, so the picture claims 65535 by 65535.
    huge.replace(BoxAfter(huge, "av01", BoxAt(huge, "stsd")) + 32, 4, "\xff\xff\xff\xff");
    EXPECT_FALSE(MovieInfo::Read(Saved(huge, "huge.mp4")));

    // Sound of packets of a byte each, which the decoder spreads over 120 ms each.
    constexpr uint32_t kPackets = 600000;
    std::string endless = whole;
    // The sound's setup lies before the tables of its own track, so searching from here skips the
    // tables of a track that comes earlier.
    const size_t sound = endless.find("dOps");
    const auto table = [&](std::string_view type, std::initializer_list<uint32_t> fields) {
        size_t at = BoxAfter(endless, type, sound) + 12;
        for (const uint32_t field : fields) {
            SetNumber(endless, at, field);
            at += 4;
        }
    };
    // One run of 960 ticks per packet, 20 ms at 48000 a second: the table alone claims 12000 s.
    table("stts", {1, kPackets, 960});
    table("stsc", {1, 1, kPackets, 1});
    table("stsz", {1, kPackets});
    // The offset must be taken before the packets are appended, as the old size is where they
    // begin.
    table("stco", {1, static_cast<uint32_t>(endless.size())});
    endless.append(kPackets, '\x18');
    const MovieDecoder::Owner decoder = MovieDecoder::Open(Saved(endless, "endless.mp4"));
    ASSERT_TRUE(decoder);
    const Pcm heard = decoder->DecodeSound();
    EXPECT_LE(heard.samples.size(), static_cast<size_t>(Mp4::kLongestSound * heard.rate * heard.channels));
    // A lower bound as well, so that a decoder returning little or nothing does not pass.
    EXPECT_GT(heard.samples.size(), static_cast<size_t>(heard.rate * heard.channels * 60));
}

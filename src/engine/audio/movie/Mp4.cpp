#include "engine/audio/movie/Mp4.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace Mp4 {
namespace {

/// Reads big-endian fields in order. Reading past the end gives zeros and spoils the reading.
class Fields {
public:
    explicit Fields(std::string_view bytes = {}) : bytes(bytes) {}

    uint64_t Number(size_t size) {
        if (!Has(size)) {
            return Spoil();
        }
        uint64_t number = 0;
        for (size_t i = 0; i < size; ++i) {
            number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
        }
        at += size;
        return number;
    }

    void Skip(size_t size) {
        if (Has(size)) {
            at += size;
        } else {
            Spoil();
        }
    }

    /// Whether `count` entries of `size` bytes follow.
    bool Holds(uint64_t count, size_t size) const { return count <= (bytes.size() - at) / size; }

    size_t Position() const { return at; }
    bool Ok() const { return ok; }

private:
    bool Has(size_t size) const { return ok && size <= bytes.size() - at; }

    uint64_t Spoil() {
        ok = false;
        return 0;
    }

    std::string_view bytes;
    size_t at = 0;
    bool ok = true;
};

struct Box {
    std::string_view type;
    std::string_view contents;
};

/// The boxes that `bytes` holds, in order, up to the first that does not lie whole inside it; `whole` tells whether
/// that was none. A size of zero reaches to the end, and a size of one is followed by a size of 64 bits.
std::vector<Box> BoxesIn(std::string_view bytes, bool& whole) {
    std::vector<Box> boxes;
    while (!bytes.empty()) {
        Fields fields(bytes);
        uint64_t size = fields.Number(4);
        fields.Skip(4);
        if (size == 1) {
            size = fields.Number(8);
        } else if (size == 0) {
            size = bytes.size();
        }
        const size_t header = fields.Position();
        if (!fields.Ok() || size < header || size > bytes.size()) {
            whole = false;
            return boxes;
        }
        boxes.push_back({bytes.substr(4, 4), bytes.substr(header, size - header)});
        bytes.remove_prefix(size);
    }
    whole = true;
    return boxes;
}

/// Inside the movie header, a box that does not fit is damage.
std::optional<std::vector<Box>> WholeBoxesIn(std::string_view bytes) {
    bool whole = false;
    std::vector<Box> boxes = BoxesIn(bytes, whole);
    return whole ? std::optional(std::move(boxes)) : std::nullopt;
}

/// The contents of the first box down that path of types, inside the movie header.
std::optional<std::string_view> Find(std::string_view bytes, std::initializer_list<std::string_view> path) {
    for (const std::string_view type : path) {
        const std::optional<std::vector<Box>> boxes = WholeBoxesIn(bytes);
        if (!boxes) {
            return std::nullopt;
        }
        const auto found = std::ranges::find(*boxes, type, &Box::type);
        if (found == boxes->end()) {
            return std::nullopt;
        }
        bytes = found->contents;
    }
    return bytes;
}

/// The bytes past the first `count`; none if there are no more.
std::string_view Past(std::string_view bytes, size_t count) {
    return bytes.substr(std::min(count, bytes.size()));
}

/// The contents of a box that starts with a version and flags, past those.
std::string_view PastVersion(std::string_view contents) {
    return Past(contents, 4);
}

struct Timing {
    uint32_t ticksPerSecond = 0;
    uint64_t duration = 0;
};

/// A movie's or a track's header: two dates, the ticks in a second and the length in ticks.
std::optional<Timing> ReadTiming(std::string_view header) {
    const size_t numberSize = Fields(header).Number(1) == 1 ? 8 : 4;
    Fields fields(PastVersion(header));
    fields.Skip(2 * numberSize);
    Timing timing;
    timing.ticksPerSecond = static_cast<uint32_t>(fields.Number(4));
    timing.duration = fields.Number(numberSize);
    if (!fields.Ok() || timing.ticksPerSecond == 0) {
        return std::nullopt;
    }
    return timing;
}

/// The codecs whose setup the decoders read: where the boxes of a sample description start, and which of them is the
/// codec's own.
struct Coding {
    std::string_view codec;
    size_t boxesAt;
    std::string_view config;
    bool picture;
};

constexpr std::array kCodings = {
    Coding{.codec = "av01", .boxesAt = 78, .config = "av1C", .picture = true},
    Coding{.codec = "Opus", .boxesAt = 28, .config = "dOps", .picture = false},
};

/// Takes the codec, the size and the setup from the first sample description. One of a known codec must hold its
/// setup.
bool ReadDescription(std::string_view descriptions, Track& track) {
    const std::optional<std::vector<Box>> entries = WholeBoxesIn(Past(PastVersion(descriptions), 4));
    if (!entries || entries->empty()) {
        return false;
    }
    const Box& entry = entries->front();
    track.codec = entry.type;
    const auto coding = std::ranges::find(kCodings, entry.type, &Coding::codec);
    if (coding == kCodings.end()) {
        return true;
    }
    if (coding->picture) {
        Fields fields(Past(entry.contents, 24));
        track.width = static_cast<int>(fields.Number(2));
        track.height = static_cast<int>(fields.Number(2));
    }
    const std::optional<std::string_view> config = entry.contents.size() < coding->boxesAt
                                                       ? std::nullopt
                                                       : Find(Past(entry.contents, coding->boxesAt), {coding->config});
    track.config = config.value_or("");
    return config.has_value();
}

/// The tables of a track's samples, each past its version and entry count. Any that is missing or shorter than its
/// count is damage.
struct Tables {
    Fields times;   // samples and the ticks that each of them lasts
    Fields chunks;  // the first chunk of a run, the samples in each chunk, and their description
    Fields offsets;
    size_t offsetSize = 4;
    Fields sizes;
    uint64_t uniformSize = 0;  // or a size for each sample
    uint64_t timeCount = 0;
    uint64_t chunkCount = 0;
    uint64_t offsetCount = 0;
    uint64_t sampleCount = 0;
};

/// A table's fields past its version and flags, with the count of entries that comes first, if that many follow.
std::optional<Fields> Table(std::string_view table, uint64_t& count, size_t entrySize) {
    Fields fields(PastVersion(table));
    count = fields.Number(4);
    if (!fields.Ok() || !fields.Holds(count, entrySize)) {
        return std::nullopt;
    }
    return fields;
}

std::optional<Tables> ReadTables(std::string_view list) {
    Tables tables;
    const std::optional<std::string_view> wideOffsets = Find(list, {"co64"});
    tables.offsetSize = wideOffsets ? 8 : 4;
    const auto times = Table(Find(list, {"stts"}).value_or(""), tables.timeCount, 8);
    const auto chunks = Table(Find(list, {"stsc"}).value_or(""), tables.chunkCount, 12);
    const auto offsets =
        Table(wideOffsets.value_or(Find(list, {"stco"}).value_or("")), tables.offsetCount, tables.offsetSize);
    const std::string_view sizeTable = Find(list, {"stsz"}).value_or("");
    Fields sizes(PastVersion(sizeTable));
    tables.uniformSize = sizes.Number(4);
    tables.sampleCount = sizes.Number(4);
    if (!times || !chunks || !offsets || !sizes.Ok() ||
        (tables.uniformSize == 0 && !sizes.Holds(tables.sampleCount, 4))) {
        return std::nullopt;
    }
    tables.times = *times;
    tables.chunks = *chunks;
    tables.offsets = *offsets;
    tables.sizes = sizes;
    return tables;
}

/// Gives each sample its time from the table of durations, in order.
class Clock {
public:
    explicit Clock(Tables& tables) : tables(tables) {}

    std::optional<uint64_t> Next() {
        while (left == 0) {
            if (read == tables.timeCount) {
                return std::nullopt;
            }
            ++read;
            left = tables.times.Number(4);
            step = tables.times.Number(4);
        }
        --left;
        return std::exchange(time, time + step);
    }

private:
    Tables& tables;
    uint64_t read = 0;
    uint64_t left = 0;
    uint64_t step = 0;
    uint64_t time = 0;
};

/// Tells how many samples each chunk holds, chunk after chunk, from the runs of chunks that hold as many.
class Runs {
public:
    explicit Runs(Tables& tables) : tables(tables), nextFirst(tables.chunkCount > 0 ? tables.chunks.Number(4) : 0) {}

    /// Nothing when the runs are out of order or the first does not start at the first chunk.
    std::optional<uint64_t> SamplesIn(uint64_t chunk) {
        while (nextFirst == chunk) {
            perChunk = tables.chunks.Number(4);
            tables.chunks.Skip(4);
            nextFirst = ++read < tables.chunkCount ? tables.chunks.Number(4) : 0;
            if (nextFirst != 0 && nextFirst <= chunk) {
                return std::nullopt;
            }
        }
        return read > 0 ? std::optional(perChunk) : std::nullopt;
    }

private:
    Tables& tables;
    uint64_t nextFirst;
    uint64_t read = 0;
    uint64_t perChunk = 0;
};

/// Lays the samples out chunk by chunk. It stops at the first sample that the file does not hold whole, and once the
/// samples would take more bytes than the file has: they share none.
std::optional<std::vector<Sample>> ReadSamples(std::string_view file, std::string_view list) {
    std::optional<Tables> tables = ReadTables(list);
    if (!tables) {
        return std::nullopt;
    }
    Clock clock(*tables);
    Runs runs(*tables);
    std::vector<Sample> samples;
    uint64_t taken = 0;
    for (uint64_t chunk = 1; chunk <= tables->offsetCount && samples.size() < tables->sampleCount; ++chunk) {
        const std::optional<uint64_t> perChunk = runs.SamplesIn(chunk);
        if (!perChunk) {
            return std::nullopt;
        }
        uint64_t offset = tables->offsets.Number(tables->offsetSize);
        for (uint64_t i = 0; i < *perChunk && samples.size() < tables->sampleCount; ++i) {
            const uint64_t size = tables->uniformSize != 0 ? tables->uniformSize : tables->sizes.Number(4);
            const std::optional<uint64_t> time = clock.Next();
            taken += size;
            if (!time || offset > file.size() || size > file.size() - offset || taken > file.size()) {
                return samples;
            }
            samples.push_back({file.substr(offset, size), *time});
            offset += size;
        }
    }
    return samples;
}

std::optional<Track> ReadTrack(std::string_view file, std::string_view box) {
    const std::optional<std::string_view> media = Find(box, {"mdia"});
    const std::optional<Timing> timing = ReadTiming(Find(media.value_or(""), {"mdhd"}).value_or(""));
    const std::optional<std::string_view> list = Find(media.value_or(""), {"minf", "stbl"});
    Track track;
    if (!timing || !list || !ReadDescription(Find(*list, {"stsd"}).value_or(""), track)) {
        return std::nullopt;
    }
    track.ticksPerSecond = timing->ticksPerSecond;
    std::optional<std::vector<Sample>> samples = ReadSamples(file, *list);
    if (!samples) {
        return std::nullopt;
    }
    track.samples = std::move(*samples);
    return track;
}

}  // namespace

const Track* File::Find(std::string_view codec) const {
    const auto found = std::ranges::find(tracks, codec, &Track::codec);
    return found == tracks.end() ? nullptr : &*found;
}

std::optional<File> Read(std::string_view bytes) {
    // The samples may follow the header, so a file cut short can still hold a whole header.
    bool whole = false;
    const std::vector<Box> top = BoxesIn(bytes, whole);
    const auto movie = std::ranges::find(top, "moov", &Box::type);
    if (movie == top.end()) {
        return std::nullopt;
    }
    const std::optional<Timing> timing = ReadTiming(Mp4::Find(movie->contents, {"mvhd"}).value_or(""));
    const std::optional<std::vector<Box>> boxes = WholeBoxesIn(movie->contents);
    if (!timing || !boxes) {
        return std::nullopt;
    }
    File file;
    file.seconds = static_cast<double>(timing->duration) / timing->ticksPerSecond;
    for (const Box& box : *boxes) {
        if (box.type != "trak") {
            continue;
        }
        std::optional<Track> track = ReadTrack(bytes, box.contents);
        if (!track) {
            return std::nullopt;
        }
        file.tracks.push_back(std::move(*track));
    }
    return file;
}

std::optional<OpusSetup> ReadOpusSetup(std::string_view config) {
    Fields fields(config);
    const uint64_t version = fields.Number(1);
    OpusSetup setup;
    setup.channels = static_cast<int>(fields.Number(1));
    setup.preSkip = static_cast<int>(fields.Number(2));
    fields.Skip(4);  // the rate of the sound that was encoded
    setup.gain = static_cast<int16_t>(fields.Number(2));
    const uint64_t mapping = fields.Number(1);
    if (!fields.Ok() || version != 0 || mapping != 0 || setup.channels < 1 || setup.channels > 2) {
        return std::nullopt;
    }
    return setup;
}

}  // namespace Mp4

#include "engine/audio/movie/MovieInfo.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"

namespace {

/// A big-endian number; bytes past the end read as zero.
uint64_t NumberAt(std::string_view bytes, size_t offset, size_t size) {
    uint64_t number = 0;
    for (size_t i = offset; i < offset + size; ++i) {
        number = number << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    }
    return number;
}

/// An MP4 file is a tree of boxes, each a size, a four-letter type and its contents.
std::vector<std::string_view> Boxes(std::string_view bytes, std::string_view type) {
    constexpr size_t kHeader = 8;
    std::vector<std::string_view> boxes;
    while (true) {
        const uint64_t size = NumberAt(bytes, 0, 4);
        if (size < kHeader || size > bytes.size()) {
            return boxes;
        }
        if (bytes.substr(4, 4) == type) {
            boxes.push_back(bytes.substr(kHeader, size - kHeader));
        }
        bytes.remove_prefix(size);
    }
}

std::string_view Box(std::string_view bytes, std::string_view type) {
    const std::vector<std::string_view> boxes = Boxes(bytes, type);
    return boxes.empty() ? std::string_view() : boxes.front();
}

/// The header holds a version and flags, two dates, the ticks in a second and the length in ticks.
float SecondsOf(std::string_view header) {
    const size_t timeSize = NumberAt(header, 0, 1) == 0 ? 4 : 8;
    const size_t rateOffset = 4 + 2 * timeSize;
    const uint64_t ticksPerSecond = NumberAt(header, rateOffset, 4);
    return ticksPerSecond == 0 ? 0 : static_cast<float>(NumberAt(header, rateOffset + 4, timeSize)) / ticksPerSecond;
}

}  // namespace

std::optional<MovieInfo> MovieInfo::Read(const std::string& path) {
    const std::string file = Files::Read(path).value_or("");
    const std::string_view movie = Box(file, "moov");
    for (std::string_view track : Boxes(movie, "trak")) {
        // A track's header ends with its width and height, as 16.16 numbers. A sound track's are zero.
        const std::string_view header = Box(track, "tkhd");
        if (header.size() < 8) {
            continue;
        }
        const int width = static_cast<int>(NumberAt(header, header.size() - 8, 2));
        const int height = static_cast<int>(NumberAt(header, header.size() - 4, 2));
        if (width > 0 && height > 0) {
            return MovieInfo{SecondsOf(Box(movie, "mvhd")), width, height};
        }
    }
    return std::nullopt;
}

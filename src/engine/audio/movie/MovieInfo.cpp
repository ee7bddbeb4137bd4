/*
 * Takes a movie's length and picture size from the MP4 header alone.
 */
#include "engine/audio/movie/MovieInfo.h"

#include "engine/audio/movie/Mp4.h"
#include "engine/platform/Files.h"

std::optional<MovieInfo> MovieInfo::Read(const std::string& path) {
    const std::string bytes = Files::Read(path).value_or("");
    const std::optional<Mp4::File> file = Mp4::Read(bytes);
    const Mp4::Track* pictures = file ? file->Find("av01") : nullptr;
    // The sides are multiplied in 64 bits, because 65535 by 65535 would overflow an int and could
    // slip under the limit.
    if (!pictures || pictures->width <= 0 || pictures->height <= 0 ||
        static_cast<uint64_t>(pictures->width) * static_cast<uint64_t>(pictures->height) > Mp4::kLargestPicture) {
        return std::nullopt;
    }
    return MovieInfo{static_cast<float>(file->seconds), pictures->width, pictures->height};
}

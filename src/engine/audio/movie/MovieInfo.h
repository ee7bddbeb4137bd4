#pragma once

#include <optional>
#include <string>

/// What an MP4 file of AV1 pictures says of itself. Reading it takes no decoder, so a run that draws nothing still
/// keeps a movie's time.
struct MovieInfo {
    float seconds = 0;
    int width = 0;
    int height = 0;

    /// Nothing when the file is missing or is no movie.
    static std::optional<MovieInfo> Read(const std::string& path);
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// Sound as the mixer takes it: 16-bit samples, the channels interleaved.
struct Pcm {
    int rate = 0;  // frames a second
    int channels = 1;
    std::vector<int16_t> samples;

    /// `samples` run from -1 to 1.
    static Pcm FromFloats(const std::vector<float>& samples, int rate, int channels);
    std::vector<float> ToFloats() const;

    // These take WAVE files with the plain 44-byte header, and throw on any other.
    static Pcm Load(const std::filesystem::path& file);
    /// Reads the header only.
    static float SecondsOf(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;
};

#pragma once

#include <cstddef>
#include <optional>

#include "engine/audio/movie/Mp4.h"
#include "engine/render/Bitmap.h"

extern "C" {
#include <dav1d/dav1d.h>
}

/// The pictures of an AV1 track, one after another, decoded on the caller's thread with no frame held back.
class Av1Pictures {
public:
    /// A decoded picture, still in the codec's colours.
    class Picture {
    public:
        Picture() = default;
        Picture(Picture&& other) noexcept;
        Picture& operator=(Picture&& other) noexcept;
        ~Picture();

        /// In the track's ticks.
        uint64_t Time() const { return picture.m.timestamp; }
        /// False, and the picture left as it was, when the codec gave a layout or depth that the game's movies do
        /// not use.
        bool ToRgba(Bitmap& picture) const;

    private:
        friend class Av1Pictures;
        Dav1dPicture picture{};
    };

    /// The track must outlive this. Check IsOpen.
    explicit Av1Pictures(const Mp4::Track& track);
    ~Av1Pictures();
    Av1Pictures(const Av1Pictures&) = delete;
    Av1Pictures& operator=(const Av1Pictures&) = delete;

    bool IsOpen() const { return context != nullptr; }
    /// Nothing at the end, or at the first damage.
    std::optional<Picture> Next();

private:
    bool Send();

    const Mp4::Track& track;
    Dav1dContext* context = nullptr;
    Dav1dData pending{};
    size_t nextSample = 0;
};

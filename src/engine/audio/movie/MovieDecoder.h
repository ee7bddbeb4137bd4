#pragma once

#include <memory>
#include <string>

#include "engine/audio/Pcm.h"
#include "engine/render/Bitmap.h"

class MovieDecoder;

/// Unloads the decoders' module once the last decoder is gone.
struct MovieDecoderDeleter {
    void operator()(MovieDecoder* decoder) const;
};

/// Decodes one movie file. The code lives in a module of its own that is loaded while a movie is open, so that its
/// libraries cost nothing to a run, a tool or a test that shows no movie.
class MovieDecoder {
public:
    using Owner = std::unique_ptr<MovieDecoder, MovieDecoderDeleter>;

    /// Null, with a warning in the log, when the module or the file cannot be opened.
    static Owner Open(const std::string& path);

    virtual ~MovieDecoder() = default;

    /// The picture that shows at that time; the last good one past the end or past any damage.
    virtual const Bitmap& PictureAt(double seconds) = 0;
    /// The whole sound track; no samples when there is none.
    virtual Pcm DecodeSound() = 0;
};

/// The module's one entry. The caller owns the decoder, which is null when the file is no movie.
extern "C" MovieDecoder* NewMovieDecoder(const char* path);

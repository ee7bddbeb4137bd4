// Built as a module of its own by cmake/MovieDecoder.cmake, so it may call nothing of the engine that is not inline.

#include <algorithm>

#include "engine/audio/movie/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

/// Owns something that the library frees through a pointer to its pointer.
template <typename T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(&pointer); })>;
using Frame = Owned<AVFrame, av_frame_free>;

/// The picture or the sound of a file, frame after frame.
class Track {
public:
    // Any failure here leaves `codec` null, and Next() then returns null at once. A file without a
    // sound track therefore simply yields no sound frames. The "file:" prefix keeps a path that
    // contains a colon from being taken for another protocol.
    Track(const std::string& path, AVMediaType type) {
        AVFormatContext* opened = nullptr;
        if (avformat_open_input(&opened, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr) < 0) {
            return;
        }
        file.reset(opened);
        const AVCodec* decoder = nullptr;
        index = av_find_best_stream(opened, type, -1, -1, &decoder, 0);
        if (index < 0) {
            return;
        }
        codec.reset(avcodec_alloc_context3(decoder));
        if (avcodec_parameters_to_context(codec.get(), opened->streams[index]->codecpar) < 0 ||
            avcodec_open2(codec.get(), decoder, nullptr) < 0) {
            codec.reset();
        }
    }

    /// Null at the end.
    Frame Next() {
        Frame frame(av_frame_alloc());
        while (codec) {
            const int result = avcodec_receive_frame(codec.get(), frame.get());
            if (result >= 0) {
                return frame;
            }
            // EAGAIN means that the decoder wants another packet. Any other error, the end of the
            // stream included, ends the track.
            if (result != AVERROR(EAGAIN)) {
                break;
            }
            Feed();
        }
        return nullptr;
    }

    // Timestamps count in units of the stream's time base: 45 at a base of 1/30 is 1.5 seconds.
    double SecondsOf(const AVFrame& frame) const {
        return frame.best_effort_timestamp * av_q2d(file->streams[index]->time_base);
    }

private:
    // Reads one packet and drops it if it belongs to another stream; the loop in Next() calls
    // again until a frame comes out.
    void Feed() {
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        if (av_read_frame(file.get(), packet.get()) < 0) {
            // The decoder holds its last frames back until it is told that no more will come.
            avcodec_send_packet(codec.get(), nullptr);
        } else if (packet->stream_index == index) {
            avcodec_send_packet(codec.get(), packet.get());
        }
    }

    Owned<AVFormatContext, avformat_close_input> file;
    Owned<AVCodecContext, avcodec_free_context> codec;
    int index = -1;
};

// Stays one decoded frame ahead of the picture shown, since the next frame's time tells whether
// the present one is still due.
class FfmpegDecoder : public MovieDecoder {
public:
    explicit FfmpegDecoder(const std::string& path)
        : path(path), video(path, AVMEDIA_TYPE_VIDEO), upcoming(video.Next()) {}
    ~FfmpegDecoder() override { sws_freeContext(converter); }

    bool IsOpen() const { return upcoming != nullptr; }

    const Bitmap& PictureAt(double seconds) override {
        Frame due;
        // With frames at 0, 0.04 and 0.08, a first call for 0.05 passes over 0, converts only 0.04
        // and keeps 0.08 waiting. The second condition takes one frame even if it starts later
        // than `seconds`, so that the first call has something to show. Frames are never taken
        // again, so an earlier time returns the present picture.
        while (upcoming && (video.SecondsOf(*upcoming) <= seconds || (!due && picture.IsEmpty()))) {
            due = std::move(upcoming);
            upcoming = video.Next();
        }
        if (due) {
            Convert(*due);
        }
        return picture;
    }

    Pcm DecodeSound() override {
        Pcm sound{.rate = 44100, .channels = 2, .samples = {}};
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, sound.channels);
        // The sound gets a track of its own, so reading it to the end does not move the pictures
        // on.
        Track audio(path, AVMEDIA_TYPE_AUDIO);
        const Owned<SwrContext, swr_free> resampler(swr_alloc());
        while (const Frame frame = audio.Next()) {
            const Frame converted(av_frame_alloc());
            converted->ch_layout = stereo;
            converted->sample_rate = sound.rate;
            converted->format = AV_SAMPLE_FMT_S16;
            // The first call sets the resampler up from the two frames and allocates the output
            // buffer. A failure ends the sound but keeps what was converted before.
            if (swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0) {
                break;
            }
            const auto* first = reinterpret_cast<const int16_t*>(converted->data[0]);
            // `nb_samples` counts per channel: 1024 of them in stereo are 2048 interleaved values,
            // all in the first plane.
            sound.samples.insert(sound.samples.end(), first, first + converted->nb_samples * sound.channels);
        }
        return sound;
    }

private:
    void Convert(const AVFrame& frame) {
        // This returns the same context while size and format stay the same, and otherwise frees
        // it and makes another, so the result must replace the old pointer.
        converter =
            sws_getCachedContext(converter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        // The library pads its rows and may write into the padding, so it gets a frame of its own making.
        const Frame rgba(av_frame_alloc());
        if (!converter || sws_scale_frame(converter, rgba.get(), &frame) < 0) {
            return;
        }
        picture = Bitmap(frame.width, frame.height);
        for (int y = 0; y < frame.height; ++y) {
            // `linesize` may be more than four bytes times the width, so rows are copied one by
            // one. The cast relies on Pixel being four bytes in RGBA order.
            const auto* row = reinterpret_cast<const Pixel*>(rgba->data[0] + y * rgba->linesize[0]);
            std::copy_n(row, frame.width, &picture.At(0, y));
        }
    }

    std::string path;
    // Must stay declared before `upcoming`, whose initializer already decodes a frame from it.
    Track video;
    Frame upcoming;
    SwsContext* converter = nullptr;
    Bitmap picture;
};

}  // namespace

MovieDecoder* NewMovieDecoder(const char* path) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<FfmpegDecoder>(path);
    // The constructor has already tried to decode the first frame, so a file that yields none
    // gives null here, and the unique_ptr frees the decoder.
    return decoder->IsOpen() ? decoder.release() : nullptr;
}

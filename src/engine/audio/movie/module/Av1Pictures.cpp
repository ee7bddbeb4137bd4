#include "engine/audio/movie/module/Av1Pictures.h"

#include <utility>

#include "engine/audio/movie/module/YuvToRgba.h"

namespace {

/// The samples are the file's bytes, which the decoder's owner keeps.
void KeepBytes(const uint8_t*, void*) {}

/// Hands bytes to the codec without a copy. False if there are none.
bool Wrap(Dav1dData& data, std::string_view bytes, uint64_t time) {
    if (dav1d_data_wrap(&data, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), KeepBytes, nullptr) < 0) {
        return false;
    }
    data.m.timestamp = static_cast<int64_t>(time);
    return true;
}

}  // namespace

Av1Pictures::Picture::Picture(Picture&& other) noexcept : picture(std::exchange(other.picture, {})) {}

Av1Pictures::Picture& Av1Pictures::Picture::operator=(Picture&& other) noexcept {
    std::swap(picture, other.picture);
    return *this;
}

Av1Pictures::Picture::~Picture() {
    dav1d_picture_unref(&picture);
}

bool Av1Pictures::Picture::ToRgba(Bitmap& rgba) const {
    const Dav1dPictureParameters& format = picture.p;
    if (format.bpc != 8 || format.layout == DAV1D_PIXEL_LAYOUT_I400 || !picture.seq_hdr) {
        return false;
    }
    const bool halfWide = format.layout != DAV1D_PIXEL_LAYOUT_I444;
    const auto plane = [&](int index) { return static_cast<const uint8_t*>(picture.data[index]); };
    const int colourStride = static_cast<int>(picture.stride[1]);
    const YuvPicture yuv{
        .width = format.w,
        .height = format.h,
        .planes = {plane(0), plane(1), plane(2)},
        .strides = {static_cast<int>(picture.stride[0]), colourStride, colourStride},
        .colourShiftX = halfWide ? 1 : 0,
        .colourShiftY = format.layout == DAV1D_PIXEL_LAYOUT_I420 ? 1 : 0,
        .bt709 = picture.seq_hdr->mtrx == DAV1D_MC_BT709,
        .fullRange = picture.seq_hdr->color_range != 0,
    };
    YuvToRgba(yuv, rgba);
    return true;
}

Av1Pictures::Av1Pictures(const Mp4::Track& track) : track(track) {
    Dav1dSettings settings;
    dav1d_default_settings(&settings);
    settings.n_threads = 1;
    settings.max_frame_delay = 1;
    settings.logger.callback = nullptr;
    settings.frame_size_limit = Mp4::kLargestPicture;
    if (dav1d_open(&context, &settings) < 0) {
        context = nullptr;
        return;
    }
    // The setup holds four bytes of its own and then the sequence header, which the first sample may leave out.
    if (track.config.size() > 4 && Wrap(pending, track.config.substr(4), 0)) {
        dav1d_send_data(context, &pending);
        dav1d_data_unref(&pending);
    }
}

Av1Pictures::~Av1Pictures() {
    dav1d_data_unref(&pending);
    dav1d_close(&context);
}

std::optional<Av1Pictures::Picture> Av1Pictures::Next() {
    while (context) {
        Picture picture;
        const int result = dav1d_get_picture(context, &picture.picture);
        if (result == 0) {
            return picture;
        }
        if (result != DAV1D_ERR(EAGAIN) || !Send()) {
            break;
        }
    }
    return std::nullopt;
}

/// False at the end of the track or on damage. The codec takes part of a sample when it has a picture to give first.
bool Av1Pictures::Send() {
    if (pending.sz == 0) {
        if (nextSample == track.samples.size()) {
            return false;
        }
        const Mp4::Sample& sample = track.samples[nextSample++];
        if (!Wrap(pending, sample.data, sample.time)) {
            return false;
        }
    }
    const int result = dav1d_send_data(context, &pending);
    return result == 0 || result == DAV1D_ERR(EAGAIN);
}

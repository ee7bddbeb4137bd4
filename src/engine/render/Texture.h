#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"

class Json;

/// A shared handle to a picture that can be drawn. Nothing reaches the graphics chip until it is first drawn, so it is
/// safe in a run that never draws. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    /// No texture: draws as plain white.
    Texture() = default;

    /// Transparent until it is updated.
    Texture(int width, int height, Wrap wrap = Wrap::Clamp);
    explicit Texture(Bitmap picture, Wrap wrap = Wrap::Clamp);

    /// `paint` runs once, when the texture is first drawn. Its picture may be finer than `width` x `height`.
    Texture(int width, int height, std::function<Bitmap()> paint, Wrap wrap = Wrap::Clamp);

    /// The name of a sprite, as a repeating texture of its own.
    static Texture FromJson(const Json& json);

    /// Replaces the pixels from (x, y) rightwards and downwards. Throws when the patch does not fit.
    void Update(int x, int y, Bitmap patch);

    /// `paint` runs when the texture is next drawn, unless it is repainted before, and the picture that it holds
    /// replaces the whole texture; one that is not of the size that the chip holds is dropped. So a picture that
    /// changes in every frame, as a movie's does, keeps one texture, is painted only in the frames that are drawn, and
    /// is sent from where it is painted without a copy.
    void Repaint(std::function<const Bitmap&()> paint);

    int Width() const;
    int Height() const;

    /// Shared by no other texture, and new whenever the pixels that it shows may have changed; 0 for none.
    std::uint64_t Version() const;

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const Texture&) const = default;

    /// For the renderer: brings the chip's copy up to date and makes it the current texture.
    void Bind() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

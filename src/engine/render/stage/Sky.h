#pragma once

#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/render/Drawable.h"

/// A gradient that fills the picture behind everything else, wherever the camera looks.
class Sky : public Drawable {
public:
    /// Evenly spread, from the top down or, when radial, from the centre out.
    List<Color> colors{Color::Hex(0x2B9AF5), Color::Hex(0x7FD6FF), Color::Hex(0xE6FBF5)};

    /// How many picture heights from the top or the centre the last colour is reached.
    float reach = 0.5f;
    bool radial = false;
    Vec2 center{0.5f};  // as fractions of the picture, from its bottom left

    // Spokes of light from the centre.
    int rays = 0;
    Color rayColor = kWhite.WithAlpha(0.09f);
    float raySpin = 0;  // degrees a real second
    /// Seconds in which the rays come to rest once the sky is shown, slowing from `raySpin` all the way; 0 turns them
    /// for ever. A sky at rest leaves the rest of the picture still, so that a frame redraws only what moves over it.
    float raySettle = 0;

    void Submit(DrawList& list) override;

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override;

    void AddBands(DrawList& list) const;
    void AddRings(DrawList& list) const;
    void AddRays(DrawList& list) const;
    float RayTurn() const;  // degrees

    /// Where a colour lies, in picture heights. One step past the last colour is beyond the picture.
    float StopDistance(int index) const;
    Color StopColor(int index) const;
    Vec3 AroundCenter(const DrawList& list, float degrees, float distance) const;

    double shownAt = 0;  // on the real clock
};

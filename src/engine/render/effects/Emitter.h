#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/render/sprites/Sprite.h"

class Json;

/// A number that each particle draws for itself: written as one number, or as [least, most].
struct Span {
    float least = 0;
    float most = 0;

    static Span FromJson(const Json& json);
    float At(float share) const { return least + (most - least) * share; }
};

/// One layer of an effect: when its particles are born, how they fly and how they look (docs/content/effects.md).
struct Emitter {
    enum class Facing { Camera, Motion, Ground };

    Sprite sprite;

    int count = 1;   // particles in each emission
    float rate = 0;  // emissions a second; 0 for a single one
    float duration = kInfinity;
    float delay = 0;
    Span life{1, 1};

    Vec3 at{0};
    Vec3 box{0};
    Span radius;
    Vec3 direction{0, 1, 0};
    float spread = 0;
    bool flat = false;
    bool ring = false;
    bool world = false;

    Span speed;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;

    Span size{1, 1};
    Span angle;
    Span spin;
    float stretch = 0;
    Facing facing = Facing::Camera;
    Vec2 pivot{0.5f};
    float lift = 0;
    bool additive = false;
    Color color;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    Curve sizeOverLife{1};
    Curve alphaOverLife{1};

    /// When an emission takes place, in seconds from the start of the effect.
    double TimeOf(int64_t emission) const { return rate > 0 ? delay + emission / static_cast<double>(rate) : delay; }
    /// How many emissions have taken place by then.
    int64_t EmissionsBy(double time) const;
    /// When the last particle is surely gone, if emitting is stopped at `stopTime`; either may be infinite.
    double EndTime(double stopTime) const;
};

/// The layers of an effect, back to front. All copies of an effect share them.
class Emitters {
public:
    /// One emitter or a list of them.
    static Emitters FromJson(const Json& json);

    const std::vector<Emitter>& All() const;

private:
    std::shared_ptr<const std::vector<Emitter>> layers;
};

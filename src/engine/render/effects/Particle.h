#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct Card;
struct Emitter;
struct View;

/// The placement of an effect when it emits.
struct ParticleOrigin {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};

    Vec3 ToWorld(Vec3 localOffset) const { return rotation * (localOffset * scale); }
    float Size() const { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }
};

/// One particle at one moment, worked out from nothing but which one it is and how old.
class Particle {
public:
    struct Identity {
        uint32_t playing;
        uint32_t layer;
        int64_t emission;
        int index;
    };

    Particle(const Emitter& emitter, Identity identity, double exactAge);

    bool IsAlive() const { return alive; }
    Card ToCard(const ParticleOrigin& origin, const View& view) const;

private:
    enum class Trait { Life, Turn, Tilt, BoxX, BoxY, BoxZ, Radius, Speed, Size, Angle, Spin, Color };

    struct Flight {
        Vec3 position;
        Vec3 velocity;
        Vec3 heading;  // at its birth
    };

    /// From 0 to 1, and always the same for one trait of one particle.
    float Chance(Trait trait) const;
    Vec3 Heading(const ParticleOrigin& origin, const View& view) const;
    Flight Fly(const ParticleOrigin& origin, const View& view) const;
    Color Tint() const;

    const Emitter& emitter;
    int index;
    uint32_t seed;
    float age;
    float progress = 0;  // through its life, from 0 to 1
    bool alive = false;
};

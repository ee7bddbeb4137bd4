/*
 * Works out one particle from its identity and age alone. The constructor hashes the identity into
 * a seed and decides whether the particle is alive; ToCard then gets its place from Fly, which
 * asks Heading for the direction, gets its colour from Tint, and builds the card to draw. Nothing
 * is kept from one picture to the next: Chance hashes each trait afresh from the seed, so a
 * particle draws the same numbers in every frame.
 */
#include "engine/render/effects/Particle.h"

#include "engine/render/effects/Card.h"
#include "engine/render/effects/Emitter.h"

namespace {

/// How much of its own sector a particle of a burst may stray over. Sectors keep a burst from looking lopsided.
constexpr float kStray = 0.7f;

// The 1 added keeps seed 0 with number 0 from giving 0, which the steps below would leave at 0.
uint32_t Mix(uint32_t seed, uint32_t number) {
    uint32_t bits = seed * 0x9E3779B9u + number + 1;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

/// The part of a direction that lies in the plane of the picture, at unit length; zero if there is none.
Vec3 OnScreen(Vec3 direction, const View& view) {
    return Normalized(direction - view.forward * Dot(direction, view.forward));
}

// The list must not be empty. With three colours, a share of 0.75 gives place 1.5, halfway between
// the second and the third; at a share of 1 the std::min keeps the second index inside the list.
Color Sample(const std::vector<Color>& colors, float share) {
    const float place = share * (colors.size() - 1);
    const size_t before = static_cast<size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - before);
}

}  // namespace

// The seed reads the member `index`, which is set first because the class declares it first.
Particle::Particle(const Emitter& emitter, Identity identity, double exactAge)
    : emitter(emitter),
      index(identity.index),
      seed(Mix(Mix(Mix(identity.playing, identity.layer), static_cast<uint32_t>(identity.emission)), index)),
      age(static_cast<float>(std::max(exactAge, 0.0))) {
    const float life = emitter.life.At(Chance(Trait::Life));
    progress = age / life;
    // In full precision, so that no frame falls between one particle's end and the birth that takes over from it.
    alive = exactAge < life;
}

// A float holds 24 bits exactly, so even the largest result stays below 1. All 32 bits could round
// up to 1, and Tint would then read past the end of its colours.
float Particle::Chance(Trait trait) const {
    constexpr int kBits = 24;
    return (Mix(seed, static_cast<uint32_t>(trait)) >> (32 - kBits)) / static_cast<float>(1 << kBits);
}

Vec3 Particle::Heading(const ParticleOrigin& origin, const View& view) const {
    const Vec3 axis = Normalized(origin.ToWorld(emitter.direction));
    if (emitter.spread == 0 || axis == kZero) {
        return axis;
    }
    // Things that orbit keep their distance exactly.
    const float stray = emitter.orbit != 0 ? 0 : emitter.count > 1 ? kStray : 1;
    // Each particle gets its own sector of the full turn. With a count of 4, index 1 owns 0.25 to
    // 0.5 and strays only from 0.2875 to 0.4625.
    const float turn = (index + 0.5f + (Chance(Trait::Turn) - 0.5f) * stray) / emitter.count;
    if (emitter.flat) {
        return AngleAxis((2 * turn - 1) * emitter.spread, view.forward) * axis;
    }
    // Drawing the cosine evenly, rather than the angle, spreads the headings evenly over the cap
    // of the sphere; even angles would crowd around the axis.
    const float along = emitter.ring ? std::cos(Radians(emitter.spread))
                                     : Lerp(1, std::cos(Radians(emitter.spread)), Chance(Trait::Tilt));
    // The cross product of parallel vectors is zero, so kUp steps in when the axis comes near
    // kRight.
    const Vec3 sideways = Normalized(Cross(axis, std::abs(axis.x) < 0.9f ? kRight : kUp));
    return axis * along + AngleAxis(turn * 360, axis) * sideways * std::sqrt(1 - along * along);
}

Particle::Flight Particle::Fly(const ParticleOrigin& origin, const View& view) const {
    const Vec3 heading = Heading(origin, view);
    const Vec3 inBox = emitter.box * (Vec3(Chance(Trait::BoxX), Chance(Trait::BoxY), Chance(Trait::BoxZ)) - 0.5f);
    const Vec3 start = origin.ToWorld(inBox) + heading * emitter.radius.At(Chance(Trait::Radius)) * origin.Size();
    const Vec3 launch = heading * emitter.speed.At(Chance(Trait::Speed)) * origin.Size();
    const Vec3 pull = -kUp * emitter.gravity * origin.Size();

    // The exact path under a steady pull and a drag in proportion to speed.
    const float kept = std::exp(-emitter.drag * age);
    // As drag goes to 0, both quotients tend to the values on the right, but at 0 itself they
    // would divide 0 by 0.
    const float coasted = emitter.drag > 0 ? (1 - kept) / emitter.drag : age;
    const float fallen = emitter.drag > 0 ? (age - coasted) / emitter.drag : age * age / 2;
    Vec3 offset = start + launch * coasted + pull * fallen;
    Vec3 velocity = launch * kept + pull * coasted;
    if (emitter.orbit != 0) {
        // The offset does not yet hold `at`, so the orbit goes around that point. The offset must
        // be turned first, as the velocity gained from orbiting depends on where the particle is
        // now.
        const Vec3 axis = origin.rotation * emitter.direction;
        const Quat turned = AngleAxis(emitter.orbit * age, axis);
        offset = turned * offset;
        velocity = turned * velocity + Cross(axis, offset) * Radians(emitter.orbit);
    }
    return {origin.position + origin.ToWorld(emitter.at) + offset, velocity, heading};
}

Color Particle::Tint() const {
    Color tint = emitter.color;
    if (!emitter.colors.empty()) {
        tint = tint * emitter.colors[static_cast<size_t>(Chance(Trait::Color) * emitter.colors.size())];
    }
    if (!emitter.colorOverLife.empty()) {
        tint = tint * Sample(emitter.colorOverLife, progress);
    }
    return tint.WithAlpha(tint.a * Clamp01(emitter.alphaOverLife.Evaluate(progress)));
}

Card Particle::ToCard(const ParticleOrigin& origin, const View& view) const {
    const Flight flight = Fly(origin, view);
    Vec3 right = view.right;
    Vec3 up = view.up;
    if (emitter.facing == Emitter::Facing::Ground) {
        right = origin.rotation * kForward;
        up = origin.rotation * -kRight;
    } else if (emitter.facing == Emitter::Facing::Motion) {
        // A particle at rest lies along its heading; one that flies straight along the line of
        // sight has no direction on screen and takes the camera's right.
        const Vec3 along = OnScreen(flight.velocity == kZero ? flight.heading : flight.velocity, view);
        right = along == kZero ? view.right : along;
        // This is `right` turned a quarter in the plane of the picture: if it equals view.up, the
        // result is -view.right.
        up = view.up * Dot(right, view.right) - view.right * Dot(right, view.up);
    }

    const float angle = Radians(emitter.angle.At(Chance(Trait::Angle)) + emitter.spin.At(Chance(Trait::Spin)) * age);
    const float growth = emitter.sizeOverLife.Evaluate(progress);
    const float width = emitter.size.At(Chance(Trait::Size)) * origin.Size() * growth;
    const float height = width * emitter.sprite.Size().y / emitter.sprite.Size().x;
    // Only the length grows with speed: width 1, stretch 0.1 and speed 5 give 1.5 at a growth of
    // 1.
    const float length = width + emitter.stretch * Length(flight.velocity) * growth;

    Card card{flight.position, (right * std::cos(angle) + up * std::sin(angle)) * length,
              (up * std::cos(angle) - right * std::sin(angle)) * height, Tint()};
    card.HangFrom(emitter.pivot);
    card.Lift(emitter.lift * origin.Size(), view);
    return card;
}

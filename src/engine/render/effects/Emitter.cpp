/*
 * Reads particle emitters from JSON, refuses values out of range, and works out how many emissions
 * have come by a moment and when the last particle is gone. The first emission comes at the delay;
 * with a rate above zero, more follow until the duration runs out.
 */
#include "engine/render/effects/Emitter.h"

#include "engine/reflect/Register.h"

ENUM(Emitter::Facing, Camera, Motion, Ground);
RECORD(Emitter, FIELDS(sprite, count, rate, duration, delay, life, at, box, radius, direction, spread, flat, ring,
                       world, speed, gravity, drag, orbit, size, angle, spin, stretch, facing, pivot, lift, additive,
                       color, colors, colorOverLife, sizeOverLife, alphaOverLife));

namespace {

constexpr int kMostParticles = 1000;

/// Keeps rounding from moving an emission to the other side of a moment that it lies exactly on.
constexpr double kInstant = 1e-5;

Emitter ReadEmitter(const Json& json) {
    Emitter emitter = ReadValue<Emitter>(json);
    if (!emitter.sprite) {
        json.Fail("an emitter needs a sprite");
    }
    if (emitter.life.least <= 0 || emitter.duration <= 0 || emitter.count < 0 || emitter.rate < 0 || emitter.drag < 0) {
        json.Fail("life and duration must be positive; count, rate and drag must not be negative");
    }
    // For example, 10 particles 20 times a second, living up to 6 seconds, come to 1200 and are
    // refused.
    if (emitter.rate > 0 && emitter.count * emitter.rate * emitter.life.most > kMostParticles) {
        json.Fail(fmt::format("more than {} particles would be alive at once", kMostParticles));
    }
    if (emitter.direction == kZero) {
        json.Fail("the direction must not be zero");
    }
    emitter.direction = Normalized(emitter.direction);
    return emitter;
}

}  // namespace

Span Span::FromJson(const Json& json) {
    const Vec2 ends = json.AsVec2();
    // Sorted, so 3 and 1 read as 1 to 3, and a check of the least covers both ends.
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

int64_t Emitter::EmissionsBy(double time) const {
    // With rate 10, duration 1 and no delay, time 0.25 gives 2 + 1 = 3 emissions. From time 1 on
    // the cap gives 9 + 1 = 10, as none falls on the end itself.
    const double elapsed = std::min(time - delay, duration - kInstant);
    return elapsed < 0 ? 0 : static_cast<int64_t>(elapsed * rate) + 1;
}

double Emitter::EndTime(double stopTime) const {
    const double lastChance = std::min<double>(stopTime, rate > 0 ? delay + duration : delay);
    // Endless emission has no end time, and infinity must not reach the conversion to an integer.
    if (std::isinf(lastChance)) {
        return lastChance;
    }
    const int64_t emissions = EmissionsBy(lastChance);
    return emissions == 0 ? 0 : TimeOf(emissions - 1) + life.most;
}

Emitters Emitters::FromJson(const Json& json) {
    std::vector<Emitter> read;
    for (const Json& item : json.IsArray() ? json.Items() : Json::Array{json}) {
        read.push_back(ReadEmitter(item));
    }
    Emitters emitters;
    emitters.layers = std::make_shared<const std::vector<Emitter>>(std::move(read));
    return emitters;
}

const std::vector<Emitter>& Emitters::All() const {
    // Static, so that the reference handed out without layers stays valid.
    static const std::vector<Emitter> none;
    return layers ? *layers : none;
}

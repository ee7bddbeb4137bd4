/*
 * Reads one channel of an animation from content and works out how far it moves a value at a given
 * time. The constructor settles the channel first, because that decides how values are read, and
 * then takes a lone value, a list of keys or an object of options. Offset turns the clocks into a
 * Moment, draws a keyed value and a motion from it, and applies gain, mirroring and axes to their
 * sum. LatestKey uses the same Moment for values that step. Both depend only on what was read and
 * on their arguments.
 */
#include "engine/animation/AnimationTrack.h"

#include <fmt/core.h>

#include "engine/core/Color.h"
#include "engine/reflect/Enums.h"

namespace {

constexpr int kAllAxes = -1;
constexpr int kShakesPerCycle = 12;
constexpr double kFullTurn = 360;

// The axis is an index into a vector, or kAllAxes for a channel that writes all of them.
struct Channel {
    std::string_view name;
    AnimatedProperty property;
    int axis;
};

// Field channels contain a dot and never get this far. "squash" looks like "scale" in this table,
// so ReadChannel tells it apart by name.
constexpr Channel kChannels[] = {
    {"move", AnimatedProperty::Position, kAllAxes}, {"x", AnimatedProperty::Position, 0},
    {"y", AnimatedProperty::Position, 1},           {"z", AnimatedProperty::Position, 2},
    {"turn", AnimatedProperty::Rotation, kAllAxes}, {"pitch", AnimatedProperty::Rotation, 0},
    {"yaw", AnimatedProperty::Rotation, 1},         {"roll", AnimatedProperty::Rotation, 2},
    {"scale", AnimatedProperty::Scale, kAllAxes},   {"scaleX", AnimatedProperty::Scale, 0},
    {"scaleY", AnimatedProperty::Scale, 1},         {"scaleZ", AnimatedProperty::Scale, 2},
    {"squash", AnimatedProperty::Scale, kAllAxes},  {"active", AnimatedProperty::Active, kAllAxes},
};

// Only a list of lists counts as keys. [0, 1, 0] is one vector, and an empty list is left to
// ReadValue.
bool IsKeyList(const Json& json) {
    return json.IsArray() && json.Count() > 0 && json[0].IsArray();
}

/// A field's type is known only once it is bound, so its values are read by their looks and checked then.
Vec4 NumbersOf(const Json& json) {
    // Fills all four components, so the number is there whichever of them the bound field uses.
    if (json.IsNumber()) {
        return Vec4(json.AsFloat());
    }
    if (json.IsString() && json.AsString().starts_with('#')) {
        return Color::FromJson(json).ToVec4();
    }
    // Missing entries keep these defaults: [1, 0.5] becomes (1, 0.5, 0, 1), and a colour of three
    // numbers is opaque. Values of other kinds end up here too; stepping values are written from
    // the key's JSON and not from these numbers.
    Vec4 numbers{0, 0, 0, 1};
    for (int index = 0; json.IsArray() && index < std::min(json.Count(), Vec4::length()); ++index) {
        numbers[index] = json[index].IsNumber() ? json[index].AsFloat() : 0;
    }
    return numbers;
}

// Rounds down, not towards zero, so negative phases wrap as well: -0.25 gives 0.75.
double Fraction(double value) {
    return value - std::floor(value);
}

/// A scattered number in [-1, 1]. Shakes leave the game's random numbers alone.
float Scatter(std::int64_t step, int seed) {
    // Unsigned on purpose: these products overflow and must wrap, which signed numbers may not do.
    std::uint32_t bits =
        static_cast<std::uint32_t>(step) * 0x9E3779B1u + static_cast<std::uint32_t>(seed) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // The upper 16 bits run from 0 to 65535, so 0 gives -1, 32768 gives 0 and 65535 just under 1.
    return static_cast<float>(bits >> 16) / 0x8000 - 1;
}

// Blends between scattered numbers at whole steps, so the shake is continuous and the same time
// gives the same pose. Cycle 0.3 is position 3.6: 0.6 of the way from step 3 to step 4.
Vec4 Jitter(double cycle, int partIndex) {
    const double position = cycle * kShakesPerCycle;
    const auto step = static_cast<std::int64_t>(std::floor(position));
    Vec4 jitter;
    for (int axis = 0; axis < Vec4::length(); ++axis) {
        // Seeds do not overlap: part 0 uses 1 to 4, part 1 uses 5 to 8. Otherwise parts or axes
        // would shake in unison.
        const int seed = 1 + partIndex * Vec4::length() + axis;
        jitter[axis] = Lerp(Scatter(step, seed), Scatter(step + 1, seed), static_cast<float>(Fraction(position)));
    }
    return jitter;
}

/// `span` is the time between the two values, and `elapsed` how much of it has passed.
Vec4 Approach(Vec4 from, const AnimationTrack::Key& to, float elapsed, float span) {
    // Tested before the division, since the span is 0 when the first key of a one-shot lies at 0,
    // or when keys at 0 and 1 meet in a loop.
    if (elapsed >= span) {
        return to.value;
    }
    // The ease belongs to the key being approached. Without one, the old value holds until the
    // span is over and then jumps.
    return to.ease ? LerpUnclamped(from, to.value, Eased(*to.ease, elapsed / span)) : from;
}

// Checks only a number that content gives. The fallback may be 0, as it is for a period that
// follows the clip.
float PositiveOr(const Json& json, std::string_view key, float fallback) {
    if (json.Has(key) && json[key].AsFloat() <= 0) {
        json[key].Fail("must be above 0");
    }
    return json.FloatOr(key, fallback);
}

}  // namespace

AnimationTrack::AnimationTrack(std::string parts, const std::string& channel, const Json& json, const Context& context)
    : source(json), parts(std::move(parts)), period(context.period) {
    // Must come first: ReadValue and ReadAmount depend on the property and on isSingleNumber.
    ReadChannel(channel);
    if (json.IsObject()) {
        ReadOptions(json, context);
    } else if (IsKeyList(json)) {
        ReadKeys(json, context.ease);
    } else {
        // A single key at 0 holds its value at all times, looping or not.
        keys.push_back({0, ReadValue(json), std::nullopt, json});
    }
}

std::optional<Ease> AnimationTrack::ReadEase(const Json& json) {
    return json == Json("Step") ? std::nullopt : std::optional(ReadEnum<Ease>(json));
}

void AnimationTrack::ReadChannel(const std::string& channel) {
    // A dot marks a field. The property keeps its default of Field, and the keys give the field's
    // value itself, not an addition to it.
    if (channel.find('.') != std::string::npos) {
        field = channel;
        isAbsolute = true;
        return;
    }
    const auto found = std::ranges::find(kChannels, channel, &Channel::name);
    if (found == std::end(kChannels)) {
        source.Fail(fmt::format("unknown channel \"{}\"", channel));
    }
    property = found->property;
    isSquash = channel == "squash";
    // A single number fills the whole vector and the axes cut it down later: "y" with 2 reads as
    // (2, 2, 2, 2) and moves by (0, 2, 0).
    isSingleNumber = isSquash || found->axis != kAllAxes;
    if (found->axis != kAllAxes) {
        axes = Vec4(0);
        axes[found->axis] = 1;
    }
}

void AnimationTrack::ReadOptions(const Json& json, const Context& context) {
    json.AllowOnly({"value", "keys", "wave", "hop", "spin", "shake", "cycles", "period", "rate", "times", "during",
                    "fade", "phase", "stagger", "mirror", "ease", "absolute"});
    if (json.Has("value") && json.Has("keys")) {
        json.Fail("has both a value and keys");
    } else if (const Json* value = json.Find("value")) {
        keys.push_back({0, ReadValue(*value), std::nullopt, *value});
    } else if (const Json* keyList = json.Find("keys")) {
        // A key's own ease goes before the track's, and the track's before the clip's.
        ReadKeys(*keyList, json.Has("ease") ? ReadEase(json["ease"]) : context.ease);
    }
    wave = ReadAmount(json, "wave");
    hop = ReadAmount(json, "hop");
    spin = ReadAmount(json, "spin");
    shake = ReadAmount(json, "shake");
    // Can be asked only once the four amounts are read.
    if (keys.empty() && !HasMotion()) {
        json.Fail("needs a value, keys, a wave, a hop, a spin or a shake");
    }

    rateParameter = context.parameters.NamedBy(json, "rate");
    gainParameter = context.parameters.NamedBy(json, "times");
    cycles = PositiveOr(json, "cycles", 1);
    // A track with a rate needs a period of its own, because MomentOf takes a period of 0 to mean
    // the clip's clock and would never look at the rate. A given period wins over both defaults.
    period = PositiveOr(json, "period", json.Has("rate") ? 1 : period);
    phase = json.FloatOr("phase", 0);
    stagger = json.FloatOr("stagger", 0);
    fades = json.BoolOr("fade", false);
    mirrors = json.BoolOr("mirror", false);
    // Fields are absolute already, and "absolute": false does not undo that.
    isAbsolute = isAbsolute || json.BoolOr("absolute", false);
    if (const Json* during = json.Find("during")) {
        window = during->AsVec2();
        // An empty window would leave Motion no length to measure its share against.
        if (window->x >= window->y) {
            during->Fail("must end after it starts");
        }
    }
}

void AnimationTrack::ReadKeys(const Json& json, std::optional<Ease> defaultEase) {
    for (const Json& key : json.Items()) {
        if (!key.IsArray() || key.Count() < 2 || key.Count() > 3) {
            key.Fail("a key is [time, value] or [time, value, ease]");
        }
        const float time = key[0].AsFloat();
        // Keeps the keys sorted, as the search in KeyAfter needs. Equal times are allowed and make
        // a jump: of two keys at 0.5, the later one counts from 0.5 on.
        if (time < (keys.empty() ? 0 : keys.back().time) || time > 1) {
            key.Fail("the times of keys must rise from 0 to 1");
        }
        keys.push_back({time, ReadValue(key[1]), key.Count() == 3 ? ReadEase(key[2]) : defaultEase, key[1]});
    }
}

Vec4 AnimationTrack::ReadValue(const Json& json) const {
    if (property == AnimatedProperty::Field) {
        return NumbersOf(json);
    }
    if (property == AnimatedProperty::Active) {
        return Vec4(json.AsBool());
    }
    return isSingleNumber ? Vec4(json.AsFloat()) : Vec4(json.AsVec3(), 0);
}

std::optional<Vec4> AnimationTrack::ReadAmount(const Json& json, std::string_view key) const {
    const Json* amount = json.Find(key);
    if (!amount) {
        return std::nullopt;
    }
    // Amounts for fields are read separately, because NumbersOf would add 1 to the fourth
    // component of a list of three.
    if (property != AnimatedProperty::Field) {
        return ReadValue(*amount);
    }
    if (!amount->IsArray()) {
        return Vec4(amount->AsFloat());
    }
    Vec4 numbers;
    for (int index = 0; index < std::min(amount->Count(), Vec4::length()); ++index) {
        numbers[index] = (*amount)[index].AsFloat();
    }
    return numbers;
}

// The result is a difference, which lets the caller stack tracks. Without keys, nothing is
// subtracted and the motion alone remains.
Vec4 AnimationTrack::Offset(const TrackTime& time, Vec4 rest, int partIndex) const {
    const Moment moment = MomentOf(time, partIndex);
    Vec4 offset = keys.empty() ? Vec4(0) : KeyedValue(moment, rest) - rest;
    if (HasMotion()) {
        offset += Motion(moment, partIndex);
    }
    if (gainParameter != AnimatorParameters::kNone) {
        // Scales keys and motion alike, so a gain of 0 leaves the part at rest.
        offset *= time.parameters[gainParameter];
    }
    // Parts count from 0, so the second, fourth and so on are mirrored. Axes outside the channel
    // become 0.
    return (mirrors && partIndex % 2 == 1 ? -offset : offset) * axes;
}

// Unlike KeyedValue, this does not wrap: with a first key at 0.2, time 0.1 gives null even in a
// loop.
const AnimationTrack::Key* AnimationTrack::LatestKey(const TrackTime& time, int partIndex) const {
    const auto next = KeyAfter(KeyTime(MomentOf(time, partIndex)));
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

AnimationTrack::Moment AnimationTrack::MomentOf(const TrackTime& time, int partIndex) const {
    const double partPhase = phase + stagger * static_cast<float>(partIndex);
    // Without a period the track runs on the clip's time and repeats only if the clip loops. With
    // one it repeats endlessly: 3 seconds at a period of 2 are 1.5 laps.
    if (period == 0) {
        return {time.normalized, partPhase, time.loops};
    }
    const bool hasRate = rateParameter != AnimatorParameters::kNone;
    return {(hasRate ? time.parameterClocks[rateParameter] : time.seconds) / period, partPhase, true};
}

float AnimationTrack::KeyTime(const Moment& moment) const {
    const double cycle = moment.laps * cycles + moment.phase;
    if (moment.repeats) {
        return static_cast<float>(Fraction(cycle));
    }
    // A one-shot must end on 1 and not wrap to 0. With 2 cycles, lap 1 is cycle 2, whose whole
    // part is held at 1, so the key time is 1. Since cycles is above 0, the upper bound never
    // falls below 0, as clamp requires.
    const double lastCycle = std::ceil(cycles) - 1;
    return static_cast<float>(cycle - std::clamp(std::floor(cycle), 0.0, lastCycle));
}

std::vector<AnimationTrack::Key>::const_iterator AnimationTrack::KeyAfter(float keyTime) const {
    // Gives the first key strictly later than the time, so a key counts as reached at its exact
    // time.
    return std::ranges::upper_bound(keys, keyTime, {}, &Key::time);
}

// Needs at least one key, which Offset checks.
Vec4 AnimationTrack::KeyedValue(const Moment& moment, Vec4 rest) const {
    const float time = KeyTime(moment);
    const auto next = KeyAfter(time);
    const Key& first = keys.front();
    const Key& last = keys.back();
    if (next != keys.begin() && next != keys.end()) {
        const Key& previous = *std::prev(next);
        return Approach(previous.value, *next, time - previous.time, next->time - previous.time);
    }
    if (moment.repeats) {
        // Between the last key and the first of the next lap. With keys at 0.2 and 0.8 the span is
        // 0.4; time 0.9 is 0.1 into it, and time 0.1 is 0.3 into it.
        const float sinceLast = next == keys.end() ? time - last.time : time + 1 - last.time;
        return Approach(last.value, first, sinceLast, first.time + 1 - last.time);
    }
    // A one-shot eases from rest to its first key and holds its last. A negative phase can put the
    // time below 0, where it waits at the start.
    return next == keys.end() ? last.value : Approach(rest, first, std::max(time, 0.0f), first.time);
}

Vec4 AnimationTrack::Motion(const Moment& moment, int partIndex) const {
    double laps = moment.repeats ? moment.laps : std::min(moment.laps, 1.0);
    double share = moment.repeats ? Fraction(laps) : laps;
    bool isInWindow = true;
    if (window) {
        // From here on laps and share are both measured within the window, so cycles, phase and
        // fade refer to it and not to the whole lap.
        isInWindow = share >= window->x && share < window->y;
        laps = share = InverseLerp(window->x, window->y, static_cast<float>(share));
    }

    const double cycle = laps * cycles + moment.phase;
    const Vec4 spun = spin ? Spun(cycle) : Vec4(0);
    // Only wave, hop and shake are confined to the window; spin is added outside it too.
    if (!isInWindow) {
        return spun;
    }
    // Half a circle for each cycle. A hop is one arc, at its full height halfway; a wave doubles
    // the angle, so it peaks at a quarter and is back at 0 halfway.
    const float angle = static_cast<float>(Fraction(cycle)) * kPi;
    Vec4 swing;
    if (wave) {
        swing += *wave * std::sin(2 * angle);
    }
    if (hop) {
        swing += *hop * std::sin(angle);
    }
    // A one-shot stays at share 1 after its end. Wave and hop come to 0 after whole cycles, but a
    // shake would freeze off centre.
    if (shake && share < 1) {
        swing += *shake * Jitter(cycle, partIndex);
    }
    return spun + swing * (fades ? static_cast<float>(1 - share) : 1);
}

Vec4 AnimationTrack::Spun(double cycle) const {
    // Whole turns are dropped while the numbers are still precise, or a propeller would stutter after an hour.
    const bool dropsTurns = property == AnimatedProperty::Rotation && gainParameter == AnimatorParameters::kNone;
    glm::dvec4 amount = glm::dvec4(*spin) * cycle;
    // Not with a gain, which would scale the turns as well: half of 450 degrees is 225, but half
    // of the remaining 90 is 45.
    if (dropsTurns) {
        amount -= glm::trunc(amount / kFullTurn) * kFullTurn;
    }
    return Vec4(amount);
}

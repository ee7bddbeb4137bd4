#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimatorParameters.h"
#include "engine/core/Ease.h"
#include "engine/core/Json.h"

enum class AnimatedProperty { Position, Rotation, Scale, Active, Field };

/// The clocks and parameters that tracks are functions of.
struct TrackTime {
    double normalized = 0;
    double seconds = 0;
    bool loops = false;
    std::span<const float> parameters;
    std::span<const double> parameterClocks;  // each parameter summed over time
};

/// How one channel of some parts changes with time. It holds no state, so all animators of a graph share it.
class AnimationTrack {
public:
    struct Key {
        float time = 0;
        Vec4 value;
        std::optional<Ease> ease;  // none: it jumps
        Json source;
    };

    /// What a track takes from the clip around it.
    struct Context {
        const AnimatorParameters& parameters;
        std::optional<Ease> ease = Ease::InOutSine;
        float period = 0;
    };

    AnimationTrack(std::string parts, const std::string& channel, const Json& json, const Context& context);

    /// The name of an ease, or "Step", which gives none.
    static std::optional<Ease> ReadEase(const Json& json);

    /// How far the value is from `rest` for the nth of the track's parts.
    Vec4 Offset(const TrackTime& time, Vec4 rest, int partIndex) const;

    /// For values that step: the latest key, or null before the first.
    const Key* LatestKey(const TrackTime& time, int partIndex) const;

    const std::vector<Key>& Keys() const { return keys; }
    bool HasMotion() const { return wave || hop || spin || shake; }

    Json source;
    std::string parts;
    AnimatedProperty property = AnimatedProperty::Field;
    std::string field;  // "Class.field"
    Vec4 axes{1};       // 1 where the channel writes
    bool isSquash = false;
    bool isAbsolute = false;

private:
    /// Where a track stands in its own time.
    struct Moment {
        double laps = 0;
        double phase = 0;
        bool repeats = false;
    };

    void ReadChannel(const std::string& channel);
    void ReadOptions(const Json& json, const Context& context);
    void ReadKeys(const Json& json, std::optional<Ease> defaultEase);
    Vec4 ReadValue(const Json& json) const;
    std::optional<Vec4> ReadAmount(const Json& json, std::string_view key) const;

    Moment MomentOf(const TrackTime& time, int partIndex) const;
    float KeyTime(const Moment& moment) const;
    std::vector<Key>::const_iterator KeyAfter(float keyTime) const;
    Vec4 KeyedValue(const Moment& moment, Vec4 rest) const;
    Vec4 Motion(const Moment& moment, int partIndex) const;
    Vec4 Spun(double cycle) const;

    std::vector<Key> keys;
    std::optional<Vec4> wave;
    std::optional<Vec4> hop;
    std::optional<Vec4> spin;
    std::optional<Vec4> shake;
    std::optional<Vec2> window;
    bool isSingleNumber = false;
    bool fades = false;
    bool mirrors = false;
    float cycles = 1;
    float period = 0;  // 0: follows the clip
    float phase = 0;
    float stagger = 0;
    int rateParameter = AnimatorParameters::kNone;
    int gainParameter = AnimatorParameters::kNone;
};

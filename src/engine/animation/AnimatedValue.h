#pragma once

#include <memory>

#include "engine/animation/AnimationTrack.h"
#include "engine/core/Ref.h"

class Object;

/// A property of one part that takes numbers: a placement, or a field that is a float, a vector or a colour.
class GlidingValue {
public:
    virtual ~GlidingValue() = default;

    /// Hears of each track that will drive it, and rejects one that does not fit.
    virtual void Admit(const AnimationTrack& track) = 0;

    /// Reads the rest value, on being taken over.
    virtual Vec4 ReadRest() = 0;

    /// What a track makes of the value so far.
    virtual Vec4 Apply(Vec4 value, Vec4 rest, const AnimationTrack& track, const TrackTime& time, int partIndex) const;
    virtual Vec4 Blend(Vec4 from, Vec4 to, float share) const { return LerpUnclamped(from, to, share); }
    virtual void Write(Vec4 value) = 0;
};

/// A property of one part that jumps from key to key: the active flag, or a field of any other type.
class SteppingValue {
public:
    virtual ~SteppingValue() = default;

    virtual void Admit(const AnimationTrack& track) = 0;
    virtual void RememberRest() = 0;
    virtual void ReturnToRest() = 0;
    virtual void Write(const Json& value) = 0;
};

/// The property that a track drives on one part: exactly one of the two is set. Once the part or its component is
/// destroyed, reading and writing do nothing.
struct AnimatedValue {
    std::unique_ptr<GlidingValue> gliding;
    std::unique_ptr<SteppingValue> stepping;

    /// An unknown component or field is a content error.
    static AnimatedValue Of(Object& part, const AnimationTrack& track);
};

#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/animation/AnimatedValue.h"
#include "engine/animation/AnimatorGraph.h"

class PartFinder;

/// The tracks of a graph, bound to the parts of one animator.
///
/// It *holds* a property from when a track first drives it until none does and the property has blended back to rest.
/// What it does not hold, it never writes.
class AnimatorPose {
public:
    AnimatorPose(const AnimatorGraph& graph, const Object& root, PartFinder& finder);

    /// From now on, Show blends from the pose that it showed last.
    void BeginBlend();

    /// `blend` runs from 0 to 1, where the clip has the parts to itself.
    void Show(int clip, const TrackTime& clipTime, const TrackTime& alwaysTime, float blend);

    /// Returns everything to rest, and holds nothing.
    void Release();

private:
    struct GlidingSlot {
        std::unique_ptr<GlidingValue> target;
        Vec4 rest;
        Vec4 value;
        Vec4 stateValue;  // without the tracks that always run
        Vec4 blendFrom;
        bool isHeld = false;
        bool isDriven = false;
    };

    struct SteppingSlot {
        std::unique_ptr<SteppingValue> target;
        const AnimationTrack::Key* wanted = nullptr;  // null: at rest
        const AnimationTrack::Key* written = nullptr;
    };

    struct SlotIndex {
        bool isGliding = false;
        int index = 0;
    };

    struct BoundTrack {
        const AnimationTrack* track = nullptr;
        SlotIndex slot;
        int partIndex = 0;
    };

    using Layer = std::vector<BoundTrack>;
    using SlotMap = std::map<std::tuple<const Object*, AnimatedProperty, std::string_view>, SlotIndex>;

    Layer Bind(const std::vector<AnimationTrack>& tracks, const Object& root, PartFinder& finder, SlotMap& slots);
    SlotIndex SlotFor(Object& part, const AnimationTrack& track, SlotMap& slots);
    void ClearToRest();
    void Apply(const Layer& layer, const TrackTime& time);
    void Hold(GlidingSlot& slot);
    void Write(bool isBlending);

    std::vector<GlidingSlot> glidingSlots;
    std::vector<SteppingSlot> steppingSlots;
    std::vector<GlidingSlot*> held;
    std::vector<Layer> clips;
    Layer always;
};

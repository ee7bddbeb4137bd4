#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/AnimatorParameters.h"

class ClassInfo;

/// A call that a clip makes when it passes a point.
struct AnimationEvent {
    float time = 0;
    std::string parts;
    std::string operation;
    bool isOptional = false;
    std::vector<Json> arguments;
    Json source;
};

/// The motion of one state, or of one of its variants.
struct AnimationClip {
    float length = 1;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in order of time
};

/// A way into a state.
struct AnimatorTransition {
    /// What one parameter must be.
    struct Test {
        int parameter = 0;
        std::vector<float> oneOf;  // empty: anything in the range
        float above = -kInfinity;
        float below = kInfinity;
    };

    int target = 0;
    std::vector<Test> tests;
    float after = 0;  // normalised time of the state that is left
    bool hasTrigger = false;

    bool Holds(std::span<const float> parameters, double normalizedTime) const;
};

/// One named state of a graph.
struct AnimatorState {
    struct Variant {
        float value = 0;
        int clip = 0;
    };

    struct Behaviour {
        const ClassInfo* type = nullptr;
        Json fields;
    };

    std::string name;
    float blendSeconds = 0;
    int variantParameter = AnimatorParameters::kNone;
    std::vector<Variant> variants;  // at least one
    std::vector<AnimatorTransition> exits;
    std::vector<Behaviour> behaviours;

    /// The clip of the nearest variant.
    int ChooseClip(std::span<const float> parameters) const;
};

/// The states, transitions and clips that content describes, shared by all animators that play them.
struct AnimatorGraph {
    static constexpr int kNoState = -1;

    /// Reads a graph, or gives the one already read from the same document.
    static std::shared_ptr<const AnimatorGraph> Load(const Json& json);

    int FindState(std::string_view name) const;

    Json source;
    AnimatorParameters parameters;
    std::vector<AnimatorState> states;  // at least one
    int defaultState = 0;
    std::vector<AnimatorTransition> fromAnyState;  // the one that wins comes first
    std::vector<AnimationClip> clips;
    std::vector<AnimationTrack> always;
};

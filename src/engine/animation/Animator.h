#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

class AnimatorMachine;
struct AnimatorGraph;

/// A graph as content gives it: the name of a file in content/animators/, or the graph itself.
struct AnimatorSource {
    std::shared_ptr<const AnimatorGraph> graph;

    static AnimatorSource FromJson(const Json& json);
};

/// Plays a graph of states, whose clips move the parts under its object (see docs/content/animators.md).
///
/// Disabling the component freezes it in place. Hiding the object puts it back to its default state and parameters,
/// and its parts to rest. Writing to a hidden animator, or to a parameter that it lacks, does nothing.
class Animator final : public Component {
public:
    AnimatorSource graph;
    float speed = 1;
    bool realTime = false;  // ignores the time scale

    Animator();
    ~Animator() override;

    /// Transitions follow at the next step; until then the old state is reported.
    void SetInteger(std::string_view parameter, int value);
    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value);
    void SetTrigger(std::string_view parameter);

    int GetInteger(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const;

    /// Starts or restarts a state, which is reported at once; its pose and behaviours follow at the next step. The
    /// parameters keep their values, but pull the animator elsewhere only once they are written again. An unknown
    /// state is logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0);
    bool HasState(std::string_view stateName) const;

    AnimatorStateInfo CurrentState() const;

    /// Takes a step now, besides the one of each frame. Step(0) shows the pose of a state that was just played.
    void Step(float seconds);

    /// The first behaviour of a class, in the order of the states.
    template <class T>
    Ref<T> GetBehaviour() const {
        for (StateBehaviour* behaviour : Behaviours()) {
            if (T* match = dynamic_cast<T*>(behaviour)) {
                return match;
            }
        }
        return nullptr;
    }

    /// For the engine's frame.
    static void StepAll();

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnHidden() override;

    /// Null without a graph.
    AnimatorMachine* Machine() const;
    std::vector<StateBehaviour*> Behaviours() const;

    mutable std::unique_ptr<AnimatorMachine> machine;  // made on first use, which may come before OnCreate
    bool isListed = false;
};

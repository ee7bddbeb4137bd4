#pragma once

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

/// An actor with a few parts, a `Dial` to key and to call, and an animator with the graph under test.
class AnimationTest : public EngineTest {
protected:
    static std::string ActorJson(const std::string& graph) {
        return R"({"name": "Actor", "Dial": {}, "Animator": {"graph": )" + graph + R"(}, "children": [
            {"name": "Body", "at": [0, 2, 0], "scale": 2, "Dial": {"level": 4}, "children": [
                {"name": "LegL", "children": [{"name": "LegTip"}]}, {"name": "LegR"}, {"name": "Gun"},
                {"name": "Spark", "active": false},
                {"name": "Rider", "Animator": {}, "children": [{"name": "Head"}]}]}]})";
    }

    void SpawnActor(const std::string& graph) {
        actor = Spawn(ActorJson(graph));
        animator = actor->Get<Animator>();
        body = actor->Find("Body");
    }

    /// Runs frames of a twentieth of a second.
    void Advance(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kTick)), kTick); }
    void Tick() { Advance(kTick); }
    std::string State() const { return animator->CurrentState().name; }

    static constexpr float kTick = 0.05f;

    Ref<Object> actor;
    Ref<Animator> animator;
    Ref<Object> body;
};

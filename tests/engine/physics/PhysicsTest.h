#pragma once

#include <fmt/core.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

/// Writes down the notices that its object gets, and moves the object as game code would.
class PhysicsProbe : public Component {
public:
    /// What was heard since the last call.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    Vec3 pace;  // a second
    std::function<void()> onEnter;

private:
    void Update() override {
        if (pace != kZero) {
            Owner().MoveBy(pace * Time::Delta());
        }
    }

    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) {
            onEnter();
        }
    }

    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", collision.other); }
    void OnCollisionStay(const Collision& collision) override { Note("press", collision.other); }
    void OnJointBreak(float force) override { heard.push_back(fmt::format("break {:.0f}", force)); }
    void Note(const std::string& what, const Collider& other) { heard.push_back(what + " " + other.Owner().Name()); }

    std::vector<std::string> heard;
};

/// The engine with the game's own gravity and layers.
class PhysicsTest : public EngineTest {
protected:
    static constexpr const char* kUpright = R"("Rigidbody": {"lockRotation": "xyz"})";
    static constexpr const char* kKinematic = R"("Rigidbody": {"isKinematic": true})";

    /// An object with a probe. `parts` are its components.
    Ref<Object> Put(const std::string& name, const std::string& layer, Vec3 at, const std::string& parts,
                    const std::string& moreParts = R"("tag": "")") {
        const Ref<Object> object = Spawn(fmt::format(R"({{"name": "{}", "layer": "{}", "at": [{}, {}, {}], {}, {}}})",
                                                     name, layer, at.x, at.y, at.z, parts, moreParts));
        object->Add<PhysicsProbe>();
        return object;
    }

    /// Its top is at height 0.
    Ref<Object> PutGround(float fromZ = -500, float toZ = 500) {
        return Put("Ground", "Scene", {0, -5, (fromZ + toZ) / 2},
                   fmt::format(R"("BoxCollider": [400, 10, {}])", toZ - fromZ));
    }

    /// Its position is at its feet.
    Ref<Object> PutActor(Vec3 at, const std::string& layer = "Player") {
        return Put(layer, layer, at, R"("CapsuleCollider": {"radius": 2, "height": 8, "center": [0, 4, 0]})", kUpright);
    }

    void RunSteps(int count) { RunFrames(count, Time::FixedStep()); }

    static Rigidbody& BodyOf(const Ref<Object>& object) { return *object->Get<Rigidbody>(); }
    static PhysicsProbe& ProbeOf(const Ref<Object>& object) { return *object->Get<PhysicsProbe>(); }
};

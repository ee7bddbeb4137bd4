#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

/// Writes down its callbacks as "NAME.callback", and lets a test act inside them.
class Probe : public Component {
public:
    struct Link {
        Ref<Object> object;
        List<Ref<Probe>> probes;
    };

    enum class Mood { Calm, 生气 = 5 };

    static inline std::vector<std::string> events;
    static inline Ref<Probe> self;

    int number = 0;
    Mood mood = Mood::Calm;
    Ref<Object> target;
    List<Link> links;
    Binding binding;
    int runTimeOnly = 0;
    std::map<std::string, std::function<void()>> inside;

    /// The events since the last call, with spaces between.
    static std::string TakeEvents();

    void Note(const std::string& event);
    int Add(int amount) { return number += amount; }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// A probe that also writes down the callbacks of each frame.
class TickProbe : public Probe {
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { Probe::events.clear(); }
};

/*
 * Loads the engine with simple moving components and times it over a fixed number of ticks.
 * Walkers and flyers move themselves in Update, and walkers also count trigger entries.
 * MeasureStress runs the scene undrawn first, sums those entries, and only then measures drawing.
 */
#include "playtest/bench/Stress.h"

#include <ctime>

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "playtest/bench/Figures.h"

/// Walks to and fro along the lane of the stress scene, jumps, and counts the triggers that enter it.
class StressWalker : public Component {
public:
    float speed = 0;
    float laneLength = 0;
    float jumpOffset = 0;  // seconds
    int entries = 0;

private:
    static constexpr float kJumpInterval = 2;
    static constexpr float kJumpSpeed = 9;
    static constexpr float kJumpGravity = 20;

    // The jump is added to this starting height in each frame. Adding it to the current height
    // would let the jumps pile up.
    void Start() override { groundY = Owner().Position().y; }
    void OnTriggerEnter(Collider& /*other*/) override { ++entries; }

    void Update() override {
        Vec3 position = Owner().Position();
        position.z += speed * Time::Delta();
        if (position.z < 0 || position.z > laneLength) {
            // Sets the direction by the side that was overrun instead of flipping it: below 0 the
            // speed becomes positive, beyond the lane negative. A walker still outside in the next
            // frame thus keeps heading back.
            speed = std::copysign(speed, -position.z);
        }
        const float airTime = Repeat(Time::Now() + jumpOffset, kJumpInterval);
        // The height is 9t - 10t²: it peaks at about 2.03 after 0.45 s and is back to zero at 0.9
        // s. The clamp keeps the walker on the ground for the rest of the 2 s interval.
        position.y = groundY + std::max(0.0f, (kJumpSpeed - kJumpGravity * airTime / 2) * airTime);
        Owner().SetPosition(position);
    }

    float groundY = 0;
};

/// Flies along the lane of the stress scene, and wraps around at its ends.
class StressFlyer : public Component {
public:
    float speed = 0;
    float laneLength = 0;

private:
    void Update() override {
        const Vec3 position = Owner().Position();
        Owner().SetPosition(WithZ(position, Repeat(position.z + speed * Time::Delta(), laneLength)));
    }
};

REGISTER(StressWalker, Component, FIELDS(speed, laneLength, jumpOffset), STATE(entries));
REGISTER(StressFlyer, Component, FIELDS(speed, laneLength));

void MeasureStress(Playtest& game, Figures& figures) {
    constexpr int kTicks = 6000;
    constexpr int kDrawnFrames = 300;
    game.LoadScene("Stress");

    const Stopwatch stopwatch;
    const std::clock_t cpuStart = std::clock();
    for (int tick = 0; tick < kTicks; ++tick) {
        game.RunFrame(Time::FixedStep());
    }
    figures.Set("stress_ms", stopwatch.Milliseconds() / kTicks);
    figures.Set("stress_cpu_ms", 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / kTicks);

    // Summed before MeasureDrawing, whose further frames could add entries.
    int entries = 0;
    for (const Ref<StressWalker>& walker : World::All<StressWalker>()) {
        entries += walker->entries;
    }
    figures.Set("stress_entries", entries);
    figures.MeasureDrawing(game, kDrawnFrames);
}

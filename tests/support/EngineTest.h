#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

/// A running engine with the real content, a scratch folder of content laid over it, and an empty data folder.
/// A fault that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / Time::kFrameRate;

    EngineTest();
    ~EngineTest() override;

    /// Adds or replaces a content file, such as "templates/crate.json". Write it before its first use.
    void WriteContent(const std::string& path, const std::string& text);

    /// Builds an object from JSON as a content file would give it, and puts it into play.
    Ref<Object> Spawn(const std::string& json, Ref<Object> parent = nullptr);

    /// The text of the ContentError that Spawn throws; empty if it throws none.
    std::string SpawnError(const std::string& json);

    void RunFrames(int count, float frameSeconds = kFrame);

    /// Runs frames for that much real time.
    void RunSeconds(float seconds);

    /// The number of faults since the last call.
    int TakeFaults();

    /// Shuts the engine down and starts it again on the same folders.
    void RestartEngine();

    /// Puts the start-up settings back to their defaults: they outlive the engine, and so a test.
    static void ResetSettings();

    bool LogContains(std::string_view text) const;
    const std::string& ScratchFolder() const { return scratchFolder; }

    std::vector<std::string> logLines;

private:
    /// The static state that classes register, as it was before the first test, the settings, the clock and the
    /// screen.
    static void ResetStatics();

    std::string scratchFolder;
    int faultsTaken;
    int spawnCount = 0;
    Log::Subscription logSubscription;
    std::unique_ptr<Engine> engine;
};

/// EXPECT_THAT(position, IsNear(Vec3(1, 2, 3)))
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

namespace glm {
void PrintTo(const Vec3& vector, std::ostream* stream);
}

void PrintTo(const class Json& json, std::ostream* stream);

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/Object.h"

/// The real game with no window, on a virtual clock.
class Playtest {
public:
    static constexpr float kFrame = 1.0f / Time::kFrameRate;

    /// With no data folder it uses a temporary one; with no scene, the game's own first scene.
    Playtest(EngineOptions options, std::string scene);
    ~Playtest();

    /// Starts the game as the real program does, and runs its first frame.
    void Launch();
    void LoadScene(const std::string& name);

    void RunFrame(float seconds = kFrame);
    void RunFor(float seconds);

    /// Answers false when the time ran out first.
    bool RunUntil(const std::function<bool()>& isDone, float seconds);

    /// Presses and releases on the object's centre, through the real hit test. Throws if it is hidden or covered.
    void Tap(Object& object);

    /// The object whose path ends so: a shown one if there is one, else a hidden one. Throws if there is none.
    static Object& Find(const std::string& path);

    /// The same among the shown objects; may be empty.
    static Ref<Object> FindShown(const std::string& path);

    /// Whether each frame is also drawn, as in the window. The game must play the same either way.
    void DrawEveryFrame(bool isOn) { drawsEveryFrame = isOn; }

    /// The random seed that the game was started with.
    std::uint64_t Seed() const { return seed; }

    /// How often the game has asked to quit. It is never obeyed.
    int QuitRequests() const { return quitRequests; }

    /// What happened since these were last taken. Unless `take` is false, they are not given again.
    Json TakeLogLines(bool take = true, bool errorsOnly = false);
    Json TakeJavaCalls(bool take = true);

    /// Ends the process as a crash would: nothing is told and nothing more is saved.
    [[noreturn]] void Kill(int exitStatus);

private:
    std::string firstScene;
    std::uint64_t seed = 0;
    bool drawsEveryFrame = false;
    int quitRequests = 0;
    struct LogLine {
        LogLevel level = LogLevel::Info;
        std::string text;
    };
    std::vector<LogLine> logLines;
    Json::Array javaCalls;
    Log::Subscription logSubscription;
    std::optional<TemporaryFolder> temporaryData;
    std::optional<Engine> engine;
};

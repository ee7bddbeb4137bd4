/*
 * Turns the command line into a running game and its outcome into an exit code. main fills an
 * Options, which Play uses to build the screen mode, the engine and the window before it launches
 * the first scene. RunUntilQuit then waits, polls, advances the game and perhaps draws, once per
 * loop, until a quit request is taken. Start-up and play report failure by exceptions, which main
 * catches and prints.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MoviePlayer.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/DrawingPace.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "host/Launch.h"

namespace {

constexpr const char* kProgram = "treadwing";
constexpr const char* kTitle = "履带与翅膀 Tread & Wing";

// An empty string means the switch was not given: no `data` selects the user's data folder, and no
// `settings` skips the loading.
struct Options {
    std::string data;
    std::string settings;
    std::string scene;
    std::string size = "1280x720";
    bool fullScreen = false;
};

// CLI11 binds to the fields themselves and fills them during the parse, so `options` must outlive
// `app.parse`.
void Declare(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Tread & Wing " VERSION);
    app.add_option("--data", options.data, "Keep the saved game here, not in ~/.local/share/treadwing")
        ->type_name("DIR");
    app.add_option("--settings", options.settings, "Read start-up switches from a JSON file")->type_name("FILE");
    app.add_option("--scene", options.scene, "Start straight in a scene, such as Chapter00")->type_name("NAME");
    app.add_option("--size", options.size, "The window's size (1280x720), no larger than fits on the screen")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullScreen, "Fill the display; F11 switches while playing");
}

DrawingPace::Moment ThisMoment(const Desktop& desktop, Vec2& pointer) {
    const auto playing = [](const Ref<MoviePlayer>& player) { return player->IsPlaying(); };
    return {
        .isSoftware = Graphics::IsSoftware(),
        .isMenu = StandsStill(),
        .hasInput = DrawingPace::HasInput(pointer),
        .isMoviePlaying = std::ranges::any_of(World::All<MoviePlayer>(), playing),
        .isAway = !desktop.HasFocus(),
    };
}

void RunUntilQuit(Engine& engine, Desktop& desktop) {
    FramePacer pacer;
    DrawingPace pace;
    Vec2 pointer = Input::MousePosition();
    while (!Application::TakeQuitRequest()) {
        const float seconds = pacer.WaitForFrame(Time::TargetFrameRate(), Graphics::ShowDrawnFrame);
        desktop.Poll();
        // Set afresh on each pass, so sound comes back by itself once the window is restored.
        Audio::SetDevicePaused(desktop.IsMinimized());
        // A minimised window still waits and polls, so it can notice being restored or closed. The
        // seconds of those frames are dropped, and the game resumes where it stood.
        if (!desktop.IsMinimized()) {
            engine.RunFrame(seconds);
            // The pace sees every frame, also those of a covered window, so that its quiet time and the pointer it
            // holds input against are this frame's when the window shows again.
            const bool isDrawn = pace.IsDrawn(ThisMoment(desktop, pointer), seconds);
            // A window whose picture was spoilt is drawn at once, whatever the pace.
            if (desktop.IsSeen() && (isDrawn || Graphics::OwesWholeFrame())) {
                // Asked after RunFrame, which may have changed the scene, and before the drawing
                // that depends on it.
                Graphics::ShowsMenu(IsMenuScene(Scenes::Current()));
                Faults::Guard("drawing", Graphics::DrawFrame);
            }
        }
    }
    // Reached only by an ordinary quit, while Play still holds the engine and the window; an
    // exception skips it.
    World::NotifyQuit();
}

void Play(const Options& options) {
    ScreenMode mode = ScreenMode::Parse(options.size);
    mode.fullScreen = options.fullScreen;
    if (!options.settings.empty()) {
        Settings::Load(options.settings);
    }
    // Declared before the desktop, so it is destroyed after it: the window closes while the engine
    // still exists.
    Engine engine({
        .dataFolder = options.data.empty() ? Files::UserDataFolder(kProgram) : options.data,
        .seed = std::random_device()(),
    });
    // A name mistyped is told before a window opens.
    CheckSceneName(options.scene);
    Desktop desktop(kTitle, mode);
    Audio::OpenDevice();
    LaunchGame(options.scene, HostManner::Sheets);
    RunUntilQuit(engine, desktop);
}

int Refuse(const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Tread & Wing: a toy tank, its partner plane and 26 chapters.", kProgram);
    Options options;
    Declare(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 reports --help and --version by throwing too. Its Success type also derives from
        // std::exception, so this handler must stay ahead of the general one, or asking for help
        // would count as a failure.
        return app.exit(request);
    } catch (const std::exception& error) {
        // A bad switch is told on the terminal alone; the error box is kept for failures inside
        // Play.
        return Refuse(error);
    }
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The terminal is told first; a game started from a desktop has only the box.
        const int code = Refuse(error);
        Desktop::ShowError(kTitle, fmt::format("The game has stopped:\n{}", error.what()));
        return code;
    }
}

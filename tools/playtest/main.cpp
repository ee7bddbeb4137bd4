/*
 * Runs one playtest mode from the command line and reports the result as JSON and an exit code.
 * Declare binds the options to an Options object, and what the parser doesn't know becomes the
 * mode's name and arguments. RunMode sets the clock, screen and settings before it builds the
 * Playtest, then hands over to Mode::Run. Finish turns the outcome, or an exception caught in
 * main, into the exit code.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "playtest/Registry.h"

namespace {

struct Options {
    // A fixed seed and clock make runs repeatable unless the caller changes them.
    EngineOptions engine{.seed = 1};
    std::string clock = "2027-03-05T10:00:00";
    std::string size = "1280x720";
    std::string settings;
    std::string content;
    std::string overlay;
    std::string scene;
    bool quiet = false;
    bool drawn = false;
};

void Declare(CLI::App& app, Options& options) {
    // Defaults reach only options added afterwards, so this comes first. When an option is
    // repeated, the last value wins.
    app.option_defaults()->always_capture_default()->take_last();
    app.add_option("--data", options.engine.dataFolder, "The data folder; without it, a fresh temporary one");
    app.add_option("--seed", options.engine.seed, "The random seed");
    app.add_option("--clock", options.clock, "The wall clock at the start");
    app.add_option("--size", options.size, "The screen's size");
    app.add_option("--settings", options.settings, "The same JSON file as the game takes");
    app.add_option("--content", options.content, "Use this content folder")->check(CLI::ExistingDirectory);
    app.add_option("--overlay", options.overlay, "Look here first for content")->check(CLI::ExistingDirectory);
    app.add_option("--scene", options.scene, "Start in this scene");
    app.add_flag("--drawn", options.drawn, "Draw every frame, as the window does; slower");
    app.add_flag("--quiet", options.quiet, "Print only warnings and errors of the log");
    app.footer(fmt::format("Modes:\n{}\nScript commands:\n{}", Mode::Help(), Command::Help()));
    // Without this, the parser would reject the mode and its arguments instead of keeping them for
    // remaining().
    app.allow_extras();
}

void PreparePlatform(const Options& options) {
    if (options.quiet) {
        Log::SetPrintedLevel(LogLevel::Warning);
    }
    WallClock::Set(Arguments({options.clock}).Time("--clock"));
    Screen::SetMode(ScreenMode::Parse(options.size));
    // A run must not depend on the machine's network.
    Settings::online = true;
    if (!options.settings.empty()) {
        // Loaded after the default above, so the file can still override it.
        Settings::Load(options.settings);
    }
}

std::vector<std::string> ContentFolders(const Options& options) {
    std::vector<std::string> folders = Content::DefaultFolders();
    // Derived before --content replaces the front, so it stays beside the default folder. With a
    // default of "a/content", --content X and --overlay Y, the order is Y, X,
    // "a/playtest-content".
    folders.push_back(std::filesystem::path(folders.front()).replace_filename("playtest-content"));
    if (!options.content.empty()) {
        folders.front() = options.content;
    }
    if (!options.overlay.empty()) {
        folders.insert(folders.begin(), options.overlay);
    }
    return folders;
}

Outcome RunMode(Options options, Arguments arguments) {
    PreparePlatform(options);
    options.engine.contentFolders = ContentFolders(options);
    Playtest game(options.engine, options.scene);
    if (options.drawn) {
        game.DrawEachFrame();
    }
    return Mode::Run(game, arguments);
}

int Finish(Outcome outcome) {
    if (!outcome.report.IsNull()) {
        outcome.report.Set("faults", Faults::Count());
        fmt::print("{}\n", outcome.report.Dump());
    }
    // A mode that passed still fails the run if faults were counted.
    return outcome.passed && Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Tread & Wing without a window: playtest [OPTIONS] MODE ...", "playtest");
    Options options;
    Declare(app, options);
    try {
        app.parse(argc, argv);
        return Finish(RunMode(options, Arguments(app.remaining())));
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return Finish({Json::MakeObject({{"error", error.what()}}), false});
    }
}

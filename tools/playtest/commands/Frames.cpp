/*
 * Lets a script run the game on: for a span of time, for one frame, or until an object is shown.
 */
#include "playtest/Registry.h"

namespace {

constexpr float kDefaultPatience = 60;

void RunFor(Playtest& game, Arguments& arguments) {
    game.RunFor(arguments.Number("SECONDS"));
}

void RunFrame(Playtest& game, Arguments& arguments) {
    const float seconds = arguments.NumberOr("SECONDS", Playtest::kFrame);
    // Zero is allowed, and gives a frame in which no time passes.
    if (seconds < 0) {
        throw std::invalid_argument("time does not run backwards");
    }
    game.RunFrame(seconds);
}

void RunUntilShown(Playtest& game, Arguments& arguments) {
    const std::string path = arguments.Word("PATH");
    const float seconds = arguments.NumberOr("SECONDS", kDefaultPatience);
    // The path is looked up anew at each check, so an object that appears during the wait is found
    // too.
    if (!game.RunUntil([&] { return static_cast<bool>(Playtest::FindShown(path)); }, seconds)) {
        throw std::runtime_error(fmt::format("{} was not shown within {} s", path, seconds));
    }
}

const Command kWait("wait SECONDS", "run frames for that much real time", RunFor);
const Command kFrame("frame [SECONDS]", "run one frame of that length", RunFrame);
const Command kUntil("until PATH [SECONDS]", "run until the object is shown; fails after 60 s", RunUntilShown);

}  // namespace

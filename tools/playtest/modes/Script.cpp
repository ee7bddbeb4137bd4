#include <fstream>
#include <iostream>

#include "engine/core/Faults.h"
#include "engine/platform/Store.h"
#include "playtest/Registry.h"

namespace {

int failures = 0;

void Answer(bool ok, const Json& valueOrError) {
    // Flushed line by line, so that another program can hold a conversation.
    std::cout << Json::MakeObject({{"ok", ok}, {ok ? "value" : "error", valueOrError}}).Dump() << std::endl;
}

void RunLine(Playtest& game, const std::string& line, int lineNumber) {
    Arguments arguments = Arguments::FromLine(line);
    if (arguments.IsEmpty()) {
        return;
    }
    try {
        Answer(true, Command::Run(game, arguments));
    } catch (const std::exception& error) {
        ++failures;
        Answer(false, error.what());
        fmt::print(stderr, "line {} failed: {}\n", lineNumber, line);
    }
    // What a command changes between frames is saved as if it were a frame of its own.
    Store::Commit();
}

Outcome RunScript(Playtest& game, Arguments& arguments) {
    std::ifstream file;
    if (!arguments.IsEmpty()) {
        const std::string path = arguments.Word("FILE");
        file.open(path);
        file.peek();  // a folder opens, but cannot be read
        if (!file) {
            throw std::runtime_error("cannot read the script " + path);
        }
    }
    arguments.Finish();
    game.Launch();
    std::istream& script = file.is_open() ? file : std::cin;
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        RunLine(game, line, ++lineNumber);
    }
    return {.passed = failures == 0};
}

void Kill(Playtest& game, Arguments&) {
    Answer(true, {});
    game.Kill(failures == 0 && Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

const Mode kScript("script [FILE]", "run the commands in the file, or on standard input", RunScript);
const Command kKill("kill", "end the process at once, as a crash would", Kill);

}  // namespace

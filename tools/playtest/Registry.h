#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Json.h"
#include "playtest/Arguments.h"
#include "playtest/Playtest.h"

/// Something that a user of the tool calls by name. Defining one as a static, in any file, is all it takes to add it:
///
///     const Command kWait("wait SECONDS", "run frames", [](Playtest& game, Arguments& arguments) { ... });
///
/// It fails by throwing.
template <class Result>
class Registered {
public:
    /// The name is the first word of `usage`. A command that has no value may return nothing.
    template <class Action>
    Registered(std::string usageLine, std::string summaryLine, Action run)
        : usage(std::move(usageLine)), summary(std::move(summaryLine)) {
        action = [run](Playtest& game, Arguments& arguments) -> Result {
            if constexpr (std::is_void_v<decltype(run(game, arguments))>) {
                run(game, arguments);
                return {};
            } else {
                return run(game, arguments);
            }
        };
        if (!ByName().emplace(usage.substr(0, usage.find(' ')), this).second) {
            throw std::logic_error("registered twice: " + usage);
        }
    }

    /// Runs the one that the first word names.
    static Result Run(Playtest& game, Arguments& arguments) {
        const std::string name = arguments.Word("what to do");
        const auto found = ByName().find(name);
        if (found == ByName().end()) {
            throw std::invalid_argument(fmt::format("{} is unknown: see playtest --help", name));
        }
        Result result = found->second->action(game, arguments);
        arguments.Finish();
        return result;
    }

    static std::string Help() {
        std::string help;
        for (const auto& [name, entry] : ByName()) {
            help += fmt::format("  {}\n      {}\n", entry->usage, entry->summary);
        }
        return help;
    }

private:
    static std::map<std::string, const Registered*>& ByName() {
        static std::map<std::string, const Registered*> entries;
        return entries;
    }

    std::string usage;
    std::string summary;
    std::function<Result(Playtest&, Arguments&)> action;
};

/// How a mode ended. Its report, unless that is null, gets "faults" added and becomes the last line of the output.
struct Outcome {
    Json report;
    bool passed = true;
};

/// One line of a script; gives that line's value.
using Command = Registered<Json>;

/// One whole run of the tool. It starts with the engine running and no scene loaded.
using Mode = Registered<Outcome>;

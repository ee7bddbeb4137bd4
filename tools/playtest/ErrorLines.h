#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

/// Hears the log for as long as it lives: a run that logs a line at error level has failed. It keeps the first of
/// each text, with the game time when it came.
class ErrorLines {
public:
    ErrorLines();

    int Count() const { return count; }

    /// Each text that came, with when it came first.
    const Json& First() const { return first; }

    /// Sets "errors", the count, and "first_errors" in the report.
    void Report(Json& report) const;

private:
    void Note(LogLevel level, std::string_view line);

    Log::Subscription subscription;
    Json first = Json::MakeObject();
    int count = 0;
};

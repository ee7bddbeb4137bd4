/*
 * Counts the log lines that arrive at error level and notes when each distinct text first came,
 * until Report copies both into a JSON report.
 */
#include "playtest/ErrorLines.h"

#include <string>

#include "engine/core/Time.h"

namespace {

constexpr int kMostKept = 20;

}  // namespace

ErrorLines::ErrorLines() : subscription([this](LogLevel level, std::string_view line) { Note(level, line); }) {}

void ErrorLines::Report(Json& report) const {
    report.Set("errors", count);
    report.Set("first_errors", first);
}

void ErrorLines::Note(LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) {
        return;
    }
    ++count;
    const std::string text(line);
    // Repeats, and new texts once kMostKept are held, still raise the count.
    if (!first.Has(text) && first.Count() < kMostKept) {
        const double seconds = Time::PreciseRealNow();
        // At 125.5 seconds this gives 2 minutes and "first at 2:05.50".
        const int minutes = static_cast<int>(seconds / 60);
        first.Set(text, fmt::format("first at {}:{:05.2f}", minutes, seconds - minutes * 60.0));
    }
}

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/platform/DateTime.h"

/// The words after a command or a mode, taken one by one. Taking what is missing or malformed throws; `what` names
/// it in the error.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& given) : words(given.begin(), given.end()) {}

    /// Splits at spaces that stand outside quotes and brackets. A word that begins with # ends the line.
    static Arguments FromLine(std::string_view line);

    bool IsEmpty() const { return words.empty(); }

    /// A word in double quotes is read as a JSON text.
    std::string Word(std::string_view what);
    int Int(std::string_view what);
    float Number(std::string_view what);
    float NumberOr(std::string_view what, float fallback);
    Json Value(std::string_view what);
    DateTime Time(std::string_view what);

    /// All that is left, as one text.
    std::string Text();

    /// Takes "--name VALUE" or "--name" from wherever it stands. Ask for these before the plain words.
    std::optional<std::string> Option(std::string_view name);
    float NumberOption(std::string_view name, float fallback);
    int IntOption(std::string_view name, int fallback);
    bool Flag(std::string_view name);

    /// Takes the last `count` words.
    Arguments TakeLast(size_t count);

    /// Throws if anything was not taken.
    void Finish() const;

private:
    std::string Take(std::string_view what);

    std::deque<std::string> words;
};

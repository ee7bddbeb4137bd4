/*
 * Cuts a command line into words and hands them out typed, from a queue that shrinks as they are
 * taken. FromLine fills it; Word, Int, Number and Value take from the front through Take, while
 * options, flags and TakeLast remove theirs from other places. A missing or malformed word ends in
 * an exception that names what was wanted, and Finish turns leftovers into one.
 */
#include "playtest/Arguments.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace {

// Length of the first word. `{"a b": 1} x` gives 10, as spaces inside the quotes and the braces do
// not count. Within quotes a backslash skips the next character, so an escaped quote does not
// close the text. A bracket left open makes the rest of the line one word.
size_t WordLength(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            at += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (depth <= 0 && (c == ' ' || c == '\t')) {
            return at;
        }
    }
    return text.size();
}

template <class T>
T Required(std::optional<T> value, std::string_view what, std::string_view kind, std::string_view word) {
    if (!value) {
        throw std::invalid_argument(fmt::format("{} must be {}, not {}", what, kind, word));
    }
    return *value;
}

}  // namespace

Arguments Arguments::FromLine(std::string_view line) {
    std::vector<std::string> found;
    for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line.substr(found.back().size()))) {
        found.emplace_back(line.substr(0, WordLength(line)));
    }
    return Arguments(found);
}

std::string Arguments::Word(std::string_view what) {
    const std::string word = Take(what);
    return word.starts_with('"') ? Json::Parse(word, what).AsString() : word;
}

int Arguments::Int(std::string_view what) {
    const std::string word = Take(what);
    return Required(ParseInt(word), what, "a whole number", word);
}

float Arguments::Number(std::string_view what) {
    const std::string word = Take(what);
    const std::optional<float> number = ParseFloat(word);
    // An infinity or NaN counts as malformed.
    return Required(number && std::isfinite(*number) ? number : std::nullopt, what, "a number", word);
}

float Arguments::NumberOr(std::string_view what, float fallback) {
    return IsEmpty() ? fallback : Number(what);
}

Json Arguments::Value(std::string_view what) {
    const std::string word = Take(what);
    return Required(Json::TryParse(word), what, "JSON", word);
}

DateTime Arguments::Time(std::string_view what) {
    // Text takes all that is left, so a time has to be the last thing asked for.
    const std::string text = Text();
    return Required(DateTime::Parse(text), what, "a time like 2027-03-05T10:00:00", text);
}

std::string Arguments::Text() {
    if (words.size() == 1) {
        return Word("the text");
    }
    const std::vector<std::string> rest(words.begin(), words.end());
    words.clear();
    return Join(rest, " ");
}

std::optional<std::string> Arguments::Option(std::string_view name) {
    const auto found = std::ranges::find(words, name);
    if (found == words.end()) {
        return std::nullopt;
    }
    if (found + 1 == words.end()) {
        throw std::invalid_argument(fmt::format("{} needs a value", name));
    }
    // Copied before the erase, which invalidates `found`. The value is whatever word comes next,
    // even one that looks like an option.
    std::string value = found[1];
    words.erase(found, found + 2);
    return value;
}

float Arguments::NumberOption(std::string_view name, float fallback) {
    const std::optional<std::string> value = Option(name);
    // A list of one word reuses the checks of Number, with the option's name in the error.
    return value ? Arguments({*value}).Number(name) : fallback;
}

int Arguments::IntOption(std::string_view name, int fallback) {
    const std::optional<std::string> value = Option(name);
    return value ? Arguments({*value}).Int(name) : fallback;
}

bool Arguments::Flag(std::string_view name) {
    return std::erase(words, name) > 0;
}

Arguments Arguments::TakeLast(size_t count) {
    // With fewer than `count` words this takes them all instead of reaching before the start.
    const auto first = words.end() - static_cast<std::ptrdiff_t>(std::min(count, words.size()));
    Arguments last(std::vector<std::string>(first, words.end()));
    words.erase(first, words.end());
    return last;
}

void Arguments::Finish() const {
    if (!IsEmpty()) {
        throw std::invalid_argument("did not expect " + words.front());
    }
}

std::string Arguments::Take(std::string_view what) {
    if (IsEmpty()) {
        throw std::invalid_argument(fmt::format("{} is missing", what));
    }
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

/*
 * Wraps other commands to check how they turn out. The comparison and its value are cut off the
 * end of the line first, and what remains runs through Command::Run, so the wrapped command never
 * sees them. One wrapper checks once, one tries again as frames pass, and one wants the command to
 * throw. An expectation that is not met ends in an exception.
 */
#include <algorithm>

#include "engine/core/Strings.h"
#include "playtest/Registry.h"

namespace {

/// A text has a piece; an object has such members; a list has an item that is, or has, the part.
bool Has(const Json& whole, const Json& part) {
    if (whole.IsString() && part.IsString()) {
        return Contains(whole.AsString(), part.AsString());
    }
    // Members are compared by equality, one level deep: {"a": 1, "b": 2} has {"a": 1}, but {"a":
    // {"b": 1, "c": 2}} lacks {"a": {"b": 1}}. An empty object is part of any object.
    if (whole.IsObject() && part.IsObject()) {
        return std::ranges::all_of(part.Members(), [&](const Json::Member& member) {
            return whole.Has(member.first) && whole[member.first] == member.second;
        });
    }
    // The recursion lets part of an item match: ["apple", "pear"] has "app", because its first
    // text contains it.
    return whole == part ||
           (whole.IsArray() && std::ranges::any_of(whole.Items(), [&](const Json& item) { return Has(item, part); }));
}

using Comparison = bool (*)(const Json& actual, const Json& wanted);

Comparison FindComparison(const std::string& sign) {
    // The four ordering signs compare both sides as doubles, while == and != use the equality of
    // Json itself.
    static const std::map<std::string, Comparison> kComparisons = {
        {"==", [](const Json& a, const Json& b) { return a == b; }},
        {"!=", [](const Json& a, const Json& b) { return a != b; }},
        {"<", [](const Json& a, const Json& b) { return a.AsDouble() < b.AsDouble(); }},
        {"<=", [](const Json& a, const Json& b) { return a.AsDouble() <= b.AsDouble(); }},
        {">", [](const Json& a, const Json& b) { return a.AsDouble() > b.AsDouble(); }},
        {">=", [](const Json& a, const Json& b) { return a.AsDouble() >= b.AsDouble(); }},
        {"has", Has},
        {"lacks", [](const Json& a, const Json& b) { return !Has(a, b); }},
    };
    const auto found = kComparisons.find(sign);
    if (found == kComparisons.end()) {
        throw std::invalid_argument("expected a comparison such as == before the value, not " + sign);
    }
    return found->second;
}

/// The last two words of a line, such as "== 3".
class Expectation {
public:
    explicit Expectation(Arguments words)
        : sign(words.Word("the comparison")), compare(FindComparison(sign)), wanted(words.Value("the value")) {}

    bool IsMetBy(const Json& actual) const { return compare(actual, wanted); }

    void Require(const Json& actual) const {
        if (!IsMetBy(actual)) {
            throw std::runtime_error(fmt::format("expected {} {}, but got {}", sign, wanted.Dump(), actual.Dump()));
        }
    }

private:
    // Members are initialised in the order of their declaration, which must stay as it is: compare
    // is looked up from sign, and wanted is the word after it.
    std::string sign;
    Comparison compare;
    Json wanted;
};

Json Expect(Playtest& game, Arguments& arguments) {
    const Expectation expectation(arguments.TakeLast(2));
    const Json actual = Command::Run(game, arguments);
    expectation.Require(actual);
    return actual;
}

Json ExpectWithin(Playtest& game, Arguments& arguments) {
    const float seconds = arguments.Number("SECONDS");
    const Expectation expectation(arguments.TakeLast(2));
    // Kept aside as a master copy, since a run uses up its words and each try needs them all.
    const Arguments command = std::exchange(arguments, Arguments({}));
    Json actual;
    const auto isMet = [&] {
        Arguments again = command;
        actual = Command::Run(game, again);
        return expectation.IsMetBy(actual);
    };
    // Whether time ran out is not looked at here: the check below judges the last value got, so a
    // timeout reports that value.
    game.RunUntil(isMet, seconds);
    expectation.Require(actual);
    return actual;
}

Json ErrorOf(Playtest& game, Arguments& arguments) {
    Arguments command = std::exchange(arguments, Arguments({}));
    try {
        Command::Run(game, command);
    } catch (const std::exception& error) {
        return error.what();
    }
    // Stands outside the try block, so that the handler above does not catch it and pass it off as
    // the command's own error.
    throw std::runtime_error("the command did not fail");
}

const Command kExpect("expect COMMAND == JSON", "fail unless its value is so; also != < <= > >= has lacks", Expect);
const Command kWithin("within SECONDS COMMAND == JSON", "run frames until the expectation is met", ExpectWithin);
const Command kFails("fails COMMAND", "fail unless the command does; gives its error", ErrorOf);

}  // namespace

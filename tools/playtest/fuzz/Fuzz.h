#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class Playtest;

/// A wrong result that a parser gave as right.
class FuzzFinding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One reader of outside text, and the real inputs that its mutants start from. Defining one as a static adds it to
/// `playtest fuzz`:
///
///     const FuzzTarget kJson("json", {"null", "[]"}, JsonSeeds, TryJson);
///
/// `run` answers whether the input was taken as sound; those join the inputs that are mutated further. A refusal is
/// no fault, but anything that escapes `run` is: an exception, a FuzzFinding, a crash, or a wait without end.
class FuzzTarget {
public:
    using Seeds = std::function<std::vector<std::string>(Playtest& game)>;
    using Run = std::function<bool(Playtest& game, const std::string& input)>;

    FuzzTarget(std::string name, std::vector<std::string> words, Seeds seeds, Run run);

    static const std::map<std::string, const FuzzTarget*>& All();

    std::string name;
    std::vector<std::string> words;  // tokens that mutations insert, besides those every target shares
    Seeds seeds;
    Run run;
};

/// The texts of the content files below a folder with that extension, such as ("tables", ".json").
std::vector<std::string> ContentTexts(const std::string& folder, const std::string& extension);

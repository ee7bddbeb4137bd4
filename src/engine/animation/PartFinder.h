#pragma once

#include <map>
#include <string>
#include <vector>

class Json;
class Object;

/// Finds the objects that a clip names: "Head", "ArmR/Hand", "Leg*", "EarL, EarR", "Tail?", "." or "..".
class PartFinder {
public:
    explicit PartFinder(Object& root) : root(root) {}

    /// A name that matches nothing, and does not end in '?', is an error at `where`.
    const std::vector<Object*>& Find(const std::string& names, const Json& where);

private:
    Object& root;
    std::map<std::string, std::vector<Object*>> answers;
};

/*
 * Turns a comma-separated list of paths into the objects that they reach from the root. A path is
 * followed step by step, and a named step searches downwards from the objects reached so far. The
 * answer is cached under the whole text, so a later change in the hierarchy does not show in it.
 */
#include "engine/animation/PartFinder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace {

using Objects = std::vector<Object*>;

/// A pattern may hold one '*'.
bool Matches(std::string_view name, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return name == pattern;
    }
    // The length check keeps the two ends from sharing characters: "ab*ba" needs four, so "aba"
    // does not match although both ends fit.
    return name.size() >= pattern.size() - 1 && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

/// Level by level: a plain name stops at the nearest level that has it. What lies inside a match is not searched, so
/// "Leg*" does not turn a "LegTip" twice.
void CollectBelow(const Object& start, std::string_view pattern, Objects& found) {
    // The list may already hold matches from other starting objects, so a plain name stops by
    // comparing with this count.
    const std::size_t countBefore = found.size();
    const bool wantsAll = Contains(pattern, "*");
    Objects level = start.ChildPointers();
    while (!level.empty() && (wantsAll || found.size() == countBefore)) {
        Objects below;
        for (Object* object : level) {
            if (Matches(object->Name(), pattern)) {
                found.push_back(object);
            } else if (object->ChildCount() > 0 && !object->Has<Animator>()) {
                // An object with an Animator of its own can match, but what lies below it is not
                // searched.
                below.insert(below.end(), object->ChildPointers().begin(), object->ChildPointers().end());
            }
        }
        level = std::move(below);
    }
}

Objects FollowPath(Object& root, std::string_view path) {
    Objects reached{&root};
    for (const std::string& step : Split(path, "/")) {
        Objects next;
        for (Object* object : reached) {
            if (step == ".") {
                next.push_back(object);
            } else if (step != "..") {
                CollectBelow(*object, step, next);
            } else if (object->Parent()) {
                // An object without a parent drops out here, so ".." from the top finds nothing.
                next.push_back(object->Parent().Pointer());
            }
        }
        reached = std::move(next);
    }
    return reached;
}

}  // namespace

const Objects& PartFinder::Find(const std::string& names, const Json& where) {
    if (const auto known = answers.find(names); known != answers.end()) {
        return known->second;
    }
    Objects parts;
    for (const std::string& piece : Split(names, ",")) {
        std::string_view path = Trim(piece);
        const bool isOptional = path.ends_with('?');
        path.remove_suffix(isOptional ? 1 : 0);
        const Objects found = FollowPath(root, path);
        if (found.empty() && !isOptional) {
            where.Fail(fmt::format("no part \"{}\" under \"{}\"", path, root.Path()));
        }
        parts.insert(parts.end(), found.begin(), found.end());
    }
    // A map keeps its entries in place, so the returned reference stays valid when later names are
    // added.
    return answers[names] = std::move(parts);
}

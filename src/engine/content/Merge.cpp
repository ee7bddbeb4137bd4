/*
 * Merge lays one object over another, and ApplyEdits uses it to change objects deep inside a tree
 * of "children". For each edit, NearestRoute finds the child indices that lead to the object, and
 * Edited follows them down, merges or removes at the end and rebuilds each parent on the way back.
 * The inputs stay as they are, since the work is done on copies that share their unchanged parts.
 */
#include "engine/content/Merge.h"

#include <fmt/core.h>

#include "engine/reflect/ClassInfo.h"

namespace {

/// The child indices that lead from an object to one of its descendants.
using Route = std::vector<int>;

/// Writes a component that is given as a bare value in full, so that it can merge with its other fields.
Json InFull(std::string_view key, const Json& value) {
    // A '#' and what follows it are no part of the type's name: "A#2" looks up A.
    const ClassInfo* type = ClassInfo::Find(key.substr(0, key.find('#')));
    if (value.IsObject() || !type || type->FirstField().empty()) {
        return value;
    }
    return Json::MakeObject({{std::string(type->FirstField()), value}}).PlacedAt(value);
}

Json Concatenated(Json first, const Json& second) {
    for (const Json& item : second.Items()) {
        first.Add(item);
    }
    return first;
}

Json MergeMembers(const Json& base, const Json& over, bool isTop) {
    if (!base.IsObject() || !over.IsObject()) {
        return over;
    }
    // The copy keeps the base members that `over` does not name, and errors about the merged
    // object point to where `over` was written.
    Json merged = base.PlacedAt(over);
    for (const auto& [key, value] : over.Members()) {
        const Json* inherited = base.Find(key);
        if (value.IsNull()) {
            merged.Remove(key);
        } else if (!inherited) {
            merged.Set(key, value);
        } else if (!isTop) {
            merged.Set(key, MergeMembers(*inherited, value, false));
        } else if (key == "children") {
            merged.Set(key, Concatenated(*inherited, value));
        } else {
            merged.Set(key, MergeMembers(InFull(key, *inherited), InFull(key, value), false));
        }
    }
    return merged;
}

void FindRoutes(const Json& object, const std::string& path, std::string_view ending, Route& route,
                std::vector<Route>& found) {
    const Json* children = object.Find("children");
    for (int i = 0; children && i < children->Count(); ++i) {
        const Json& child = (*children)[i];
        const std::string childPath = path + "/" + child.StringOr("name", "");
        route.push_back(i);
        if (childPath.ends_with(ending)) {
            found.push_back(route);
        }
        FindRoutes(child, childPath, ending, route, found);
        route.pop_back();
    }
}

Route NearestRoute(const Json& object, const std::string& path, const Json& edit) {
    Route route;
    std::vector<Route> found;
    // The slash in front makes whole names match: "Arm" fits "/Body/Arm" but not "/Forearm". The
    // root's own name is in no path.
    FindRoutes(object, "", "/" + path, route, found);
    std::ranges::sort(found, {}, &Route::size);
    if (found.empty()) {
        edit.Fail(fmt::format("there is no object \"{}\" to edit", path));
    }
    // Of routes with lengths 1 and 2 the shorter one wins, but two of length 2 with none shorter
    // are ambiguous.
    if (found.size() > 1 && found[0].size() == found[1].size()) {
        edit.Fail(fmt::format("\"{}\" names more than one object", path));
    }
    return found.front();
}

Json Edited(const Json& object, std::span<const int> route, const Json& edit) {
    if (route.empty()) {
        return Merge(object, edit);
    }
    Json::Array children = object["children"].Items();
    if (route.size() == 1 && edit.IsNull()) {
        children.erase(children.begin() + route.front());
    } else {
        children[route.front()] = Edited(children[route.front()], route.subspan(1), edit);
    }
    Json result = object;
    result.Set("children", Json::MakeArray(std::move(children)).PlacedAt(object["children"]));
    return result;
}

}  // namespace

Json Merge(const Json& base, const Json& over) {
    return MergeMembers(base, over, true);
}

Json ApplyEdits(Json object, const Json& edits) {
    for (const auto& [path, edit] : edits.Members()) {
        // The route is searched anew for each edit, since an earlier removal shifts the indices:
        // without child 0, child 1 becomes 0.
        object = Edited(object, NearestRoute(object, path, edit), edit);
    }
    return object;
}

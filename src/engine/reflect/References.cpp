/*
 * Finds the object or component that a path in JSON means, and writes the path of one. FindObject
 * chooses the search by the first character: '@' asks the templates, '.' steps from the owner, and
 * other text is searched for outward from the owner. Resolve builds on it and picks the object
 * itself or one of its components by type.
 */
#include "engine/reflect/References.h"

#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace References {
namespace {

/// Searches level by level from `level` down, leaving out the subtree that has been searched already.
Object* FindNearest(std::vector<Object*> level, const Object* searched, const Json& path) {
    while (!level.empty()) {
        Object* match = nullptr;
        std::vector<Object*> below;
        for (Object* object : level) {
            if (object == searched) {
                continue;
            }
            // exchange hands back the earlier match, so a second one on the same level fails. A
            // match on a deeper level is no conflict, as the search ends before reaching it.
            if (object->PathEndsWith(path.AsString()) && std::exchange(match, object)) {
                path.Fail(fmt::format("{} names more than one object", path.Dump()));
            }
            below.insert(below.end(), object->ChildPointers().begin(), object->ChildPointers().end());
        }
        if (match) {
            return match;
        }
        level = std::move(below);
    }
    return nullptr;
}

Object* FindAround(Object* owner, const Json& path) {
    const Object* searched = nullptr;
    for (Object* scope = owner; scope; scope = scope->Parent().Pointer()) {
        if (Object* match = FindNearest({scope}, searched, path)) {
            return match;
        }
        searched = scope;
    }
    // A template's search stops at its topmost parent. With no owner the loop is skipped and all
    // the world's roots are searched.
    return owner && owner->IsTemplate() ? nullptr : FindNearest(World::Roots(), searched, path);
}

Object* FindRelative(Ref<Object> object, std::string_view path) {
    for (const std::string& step : Split(path, "/")) {
        // After a failed step the object stays null and the remaining steps are skipped.
        // "../Hinge" goes to the parent and then to what it finds as Hinge.
        if (object && step != ".") {
            object = step == ".." ? object->Parent() : object->Find(step);
        }
    }
    return object.Pointer();
}

}  // namespace

Object& FindObject(const Json& path, Object* owner) {
    const std::string_view text = path.AsString();
    Object* found = nullptr;
    if (text.starts_with('@')) {
        found = Templates::Find(text.substr(1)).Pointer();
    } else if (text.starts_with('.')) {
        found = FindRelative(owner, text);
    } else {
        found = FindAround(owner, path);
    }
    if (!found) {
        path.Fail(fmt::format("there is no {} \"{}\"", text.starts_with('@') ? "template" : "object", text));
    }
    return *found;
}

Referable* Resolve(const Json& path, Object* owner, const std::type_info& wanted, bool (*accepts)(Referable&)) {
    if (path.IsNull()) {
        return nullptr;
    }
    Object& object = FindObject(path, owner);
    // The object is tried before its components; of several fitting components the first wins.
    if (accepts(object)) {
        return &object;
    }
    for (const auto& component : object.Components()) {
        if (accepts(*component)) {
            return component.get();
        }
    }
    path.Fail(fmt::format("\"{}\" has no {}", object.Path(), TypeName(wanted)));
}

Json ToJson(const Referable* target) {
    const auto* component = dynamic_cast<const Component*>(target);
    // A component is written as its owner's path; Resolve picks it again by type.
    const Object* object = component ? &component->Owner() : dynamic_cast<const Object*>(target);
    return object ? Json(object->Path()) : Json();
}

std::optional<Place> Field(Referable* target, std::string_view name) {
    // InstanceOf gives the address of the whole object, which matches the class found by its
    // run-time type. With Find rather than Of, an unregistered class gives no field instead of an
    // exception.
    const ClassInfo* type = target ? ClassInfo::Find(typeid(*target)) : nullptr;
    return type ? type->Field(InstanceOf(*target), name) : std::nullopt;
}

}  // namespace References

#pragma once

#include "engine/reflect/ValueType.h"

/// References as content writes them:
///   "."  ".."       the object itself, its parent ("../Gun" goes on from there)
///   "Turret/Gun"    the nearest object whose path ends so: first below the owner, then below each ancestor in turn
///   "@fx/spark"     a template
///   null            nothing
namespace References {

/// Throws a ContentError if there is no such object, or if two are equally near.
Object& FindObject(const Json& path, Object* owner);

/// The object that `path` names, or its first component, whichever `accepts` takes.
Referable* Resolve(const Json& path, Object* owner, const std::type_info& wanted, bool (*accepts)(Referable&));

/// The path of an object or of a component's object; null for anything else.
Json ToJson(const Referable* target);

std::optional<Place> Field(Referable* target, std::string_view name);

}  // namespace References

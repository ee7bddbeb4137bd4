#pragma once

#include "engine/core/Json.h"

/// Lays one object over its base. Objects merge member by member, null removes a member, "children" are added to
/// those of the base, and everything else is replaced.
Json Merge(const Json& base, const Json& over);

/// Merges each member of `edits` into the descendant whose path ends with the member's key; null removes it.
Json ApplyEdits(Json object, const Json& edits);

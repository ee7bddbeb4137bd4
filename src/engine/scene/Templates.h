#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"

/// Objects described by content files, loaded once and then copied.
namespace Templates {

/// The template of that document name ("props/crate", "PanelShop", "models/tanks/pip"), or none if there is no such
/// file. A faulty file throws a ContentError.
Ref<Object> Find(std::string_view name);

/// The same, but a missing file throws too.
Object& Get(std::string_view name);

/// A new object built from a template with arguments for its parameters, under its own name.
Ref<Object> Build(std::string_view name, const Json& arguments, Ref<Object> parent = nullptr);

}  // namespace Templates

#pragma once

#include <string>
#include <typeinfo>

/// A type's name as the source code writes it, for messages.
std::string TypeName(const std::type_info& type);

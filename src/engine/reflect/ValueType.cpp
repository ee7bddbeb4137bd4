/*
 * Hands each operation on a place to its type descriptor along with the raw address, so the type
 * must be set before any of these calls.
 */
#include "engine/reflect/ValueType.h"

#include "engine/reflect/Codec.h"

void Place::Read(const Json& json, Object* owner) const {
    type->Read(address, json, owner);
}

Json Place::ToJson() const {
    return type->ToJson(address);
}

std::optional<Place> Place::Member(std::string_view name) const {
    return type->Member(address, name);
}

std::optional<Place> Place::Item(int index) const {
    return type->Item(address, index);
}

// Letters pair with axes by position: with "xyz", the name "y" has index 1 and gives the second
// pointer.
std::optional<Place> FindAxis(std::initializer_list<float*> axes, std::string_view letters, std::string_view name) {
    const std::size_t index = name.size() == 1 ? letters.find(name) : std::string_view::npos;
    if (index == std::string_view::npos) {
        return std::nullopt;
    }
    return PlaceOf(*axes.begin()[index]);
}

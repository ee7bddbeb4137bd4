#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"

/// The names of one enumeration's members. ENUM (see Register.h) makes one.
class EnumInfo {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    EnumInfo(const std::type_info& type, std::vector<Entry> entries);

    /// An enumeration without ENUM has no names and is written as numbers.
    static const EnumInfo& Of(const std::type_info& type);

    /// The name, or the number in decimal if no member has that value.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    int Read(const Json& json) const;
    Json ToJson(int value) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    EnumInfo() = default;

    const Entry* Find(int value) const;

    std::vector<Entry> entries;
};

template <class Enum>
std::string NameOf(Enum value) {
    return EnumInfo::Of(typeid(Enum)).NameOf(static_cast<int>(value));
}

template <class Enum>
Enum ReadEnum(const Json& json) {
    return static_cast<Enum>(EnumInfo::Of(typeid(Enum)).Read(json));
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumInfo::Entry& entry : EnumInfo::Of(typeid(Enum)).Entries()) {
        values.push_back(static_cast<Enum>(entry.value));
    }
    return values;
}

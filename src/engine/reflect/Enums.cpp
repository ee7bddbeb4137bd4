/*
 * Keeps the member names of enumerations and converts between a member's number and its name.
 * Constructing an EnumInfo with a type enters its address in a shared table, where Of finds it
 * again. Enumerations that were never entered share one object without entries, for which numbers
 * pass through unnamed.
 */
#include "engine/reflect/Enums.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Strings.h"

namespace {

std::unordered_map<std::type_index, const EnumInfo*>& Registry() {
    static std::unordered_map<std::type_index, const EnumInfo*> registry;
    return registry;
}

}  // namespace

EnumInfo::EnumInfo(const std::type_info& type, std::vector<Entry> entries) : entries(std::move(entries)) {
    // The table keeps this address, so the object must stay in place for as long as lookups go on.
    Registry()[type] = this;
}

const EnumInfo& EnumInfo::Of(const std::type_info& type) {
    static const EnumInfo nameless;
    const auto found = Registry().find(type);
    return found == Registry().end() ? nameless : *found->second;
}

const EnumInfo::Entry* EnumInfo::Find(int value) const {
    // When two members share a value the first entry gives the name, though both names can be
    // read.
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? nullptr : &*found;
}

std::string EnumInfo::NameOf(int value) const {
    const Entry* entry = Find(value);
    return entry ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

int EnumInfo::Read(const Json& json) const {
    // A number is accepted only if a member has it, unless the enumeration has no names at all.
    if (entries.empty() || (json.IsNumber() && Find(json.AsInt()))) {
        return json.AsInt();
    }
    if (const std::optional<int> value = json.IsString() ? ValueOf(json.AsString()) : std::nullopt) {
        return *value;
    }
    std::vector<std::string> names;
    for (const Entry& entry : entries) {
        names.emplace_back(entry.name);
    }
    json.Fail(fmt::format("{} is not one of {}", json.Dump(), Join(names, ", ")));
}

Json EnumInfo::ToJson(int value) const {
    const Entry* entry = Find(value);
    return entry ? Json(entry->name) : Json(value);
}

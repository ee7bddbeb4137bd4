/*
 * Keeps the descriptions of registered classes and uses them to create, read, copy, write and call
 * objects known only by a void pointer. Register fills one process-wide registry, which the static
 * lookups then read. A ClassInfo holds just what its own class registers, so searches go on to the
 * base through Base(). An instance pointer is right for one class only, so a step up with an
 * instance also has to pass it through BaseInstance.
 */
#include "engine/reflect/ClassInfo.h"

#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace {

// byName owns the descriptions and byType borrows them. They sit on the heap, so pointers handed
// out stay good as the maps grow. The keys of byName are views: the text of a class name must live
// as long as the registry.
struct Registry {
    std::map<std::string_view, std::unique_ptr<ClassInfo>> byName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool ClassInfo::Register(Definition definition) {
    Registry& registry = TheRegistry();
    // operator[] adds an empty entry for a new name, so a filled one means a duplicate.
    std::unique_ptr<ClassInfo>& entry = registry.byName[definition.name];
    if (entry) {
        Log::Error("two classes are registered as {}", definition.name);
        std::abort();
    }
    entry.reset(new ClassInfo(std::move(definition)));
    // The type is read from the entry because `definition` has been moved from.
    registry.byType[*entry->definition.type] = entry.get();
    return true;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second.get();
}

const ClassInfo* ClassInfo::Find(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

const ClassInfo& ClassInfo::Of(const std::type_info& type) {
    const ClassInfo* info = Find(type);
    if (!info) {
        throw std::logic_error(fmt::format("{} lacks its REGISTER or RECORD line", TypeName(type)));
    }
    return *info;
}

std::vector<const ClassInfo*> ClassInfo::All() {
    std::vector<const ClassInfo*> all;
    for (const auto& [name, info] : TheRegistry().byName) {
        all.push_back(info.get());
    }
    return all;
}

const ClassInfo* ClassInfo::Base() const {
    // An unregistered base makes Of throw here, on first need, rather than at registration.
    if (!base && definition.baseType) {
        base = &Of(*definition.baseType);
    }
    return base;
}

bool ClassInfo::IsA(const std::type_info& type) const {
    return *definition.type == type || (Base() && Base()->IsA(type));
}

void* ClassInfo::BaseInstance(const void* instance) const {
    return definition.toBase(const_cast<void*>(instance));
}

void* ClassInfo::CreateAs(const std::type_info& root) const {
    if (!CanCreate() || !IsA(root)) {
        return nullptr;
    }
    void* instance = definition.create();
    // Create casts the result straight to Root, so it must be the address of the Root part, which
    // can differ from that of the whole object. For C derived from B derived from A, asking for A
    // takes two steps and asking for C none. IsA above ensures that the loop meets the root before
    // the bases run out.
    for (const ClassInfo* type = this; *type->definition.type != root; type = type->Base()) {
        instance = type->BaseInstance(instance);
    }
    return instance;
}

/// The field, and the instance as the class that declares it.
std::pair<const FieldInfo*, void*> ClassInfo::FindField(void* instance, std::string_view name) const {
    // Own fields come first, so they hide a base's field of the same name.
    const auto found = std::ranges::find(definition.fields, name, &FieldInfo::name);
    if (found != definition.fields.end()) {
        return {&*found, instance};
    }
    return Base() ? Base()->FindField(BaseInstance(instance), name) : std::pair<const FieldInfo*, void*>();
}

std::optional<Place> ClassInfo::Field(void* instance, std::string_view name) const {
    const auto [field, holder] = FindField(instance, name);
    if (!field || (!holder && !field->isStatic)) {
        return std::nullopt;
    }
    return Place{field->address(holder), field->type};
}

std::string_view ClassInfo::FirstField() const {
    const auto found = std::ranges::find_if(definition.fields, &FieldInfo::isAuthored);
    if (found != definition.fields.end()) {
        return found->name;
    }
    return Base() ? Base()->FirstField() : "";
}

void ClassInfo::ReadFields(void* instance, const Json& json, Object* owner) const {
    if (!json.IsObject() && !FirstField().empty()) {
        // Given 5 where the first authored field is `size`, this sets size to 5.
        Field(instance, FirstField())->Read(json, owner);
        return;
    }
    for (const auto& [name, value] : json.Members()) {
        const auto [field, holder] = FindField(instance, name);
        if (!field || !field->isAuthored) {
            value.Fail(fmt::format("{} has no field \"{}\" that content can set", Name(), name));
        }
        field->type->Read(field->address(holder), value, owner);
    }
}

void ClassInfo::CopyFields(void* to, const void* from, const CopyMap& copies) const {
    if (Base()) {
        Base()->CopyFields(BaseInstance(to), BaseInstance(from), copies);
    }
    for (const FieldInfo& field : definition.fields) {
        // Both instances share a static field, and run-time state stays the target's own.
        if (field.isAuthored && !field.isStatic) {
            field.type->Copy(field.address(to), field.address(const_cast<void*>(from)), copies);
        }
    }
}

// Unlike ReadFields this takes in run-time fields too, so ReadFields can refuse some of what it
// writes.
Json ClassInfo::FieldsToJson(const void* instance) const {
    Json json = Base() ? Base()->FieldsToJson(BaseInstance(instance)) : Json::MakeObject();
    for (const FieldInfo& field : definition.fields) {
        json.Set(field.name, field.type->ToJson(field.address(const_cast<void*>(instance))));
    }
    return json;
}

const CallInfo* ClassInfo::FindOwnCall(std::string_view name, int argumentCount) const {
    const auto found = std::ranges::find_if(definition.calls, [&](const CallInfo& call) {
        return call.name == name && (argumentCount < 0 || call.argumentCount == argumentCount);
    });
    return found == definition.calls.end() ? nullptr : &*found;
}

const CallInfo* ClassInfo::FindCall(std::string_view name, int argumentCount) const {
    // A call here with another number of arguments does not hide one in a base that fits.
    const CallInfo* own = FindOwnCall(name, argumentCount);
    return own || !Base() ? own : Base()->FindCall(name, argumentCount);
}

Json ClassInfo::Call(void* instance, std::string_view name, std::span<const Json> arguments, Object* owner) const {
    for (const ClassInfo* type = this; type; type = type->Base()) {
        if (const CallInfo* call = type->FindOwnCall(name, static_cast<int>(arguments.size()))) {
            if (!instance && !call->isStatic) {
                throw std::runtime_error(fmt::format("there is no {} to call {} on", Name(), name));
            }
            return call->invoke(instance, arguments, owner);
        }
        // FindCall would give the operation but not the instance it expects, so this loop moves
        // both up together.
        instance = type->Base() ? type->BaseInstance(instance) : nullptr;
    }
    throw std::runtime_error(fmt::format("{} has no operation {} with {} arguments", Name(), name, arguments.size()));
}

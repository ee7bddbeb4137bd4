#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/ValueType.h"

/// A registered field.
struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    void* (*address)(void* instance);
    bool isStatic;
    bool isAuthored;  // loaded from content and copied; otherwise run-time state that tools may read
};

/// A registered operation.
struct CallInfo {
    std::string_view name;
    Json (*invoke)(void* instance, std::span<const Json> arguments, Object* owner);
    void (*checkArguments)(std::span<const Json> arguments, Object* owner);  // throws where `invoke` would
    int argumentCount;
    bool isStatic;
};

/// What REGISTER or RECORD says about a class. An "instance" is a pointer to exactly that class.
class ClassInfo {
public:
    struct Definition {
        std::string_view name;
        const std::type_info* type = nullptr;
        const std::type_info* baseType = nullptr;
        void* (*toBase)(void* instance) = nullptr;
        void* (*create)() = nullptr;
        void* (*soleInstance)() = nullptr;  // for a class that is no component, and has only one instance
        std::vector<FieldInfo> fields;
        std::vector<CallInfo> calls;
    };

    static bool Register(Definition definition);
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(const std::type_info& type);

    /// Throws if the class is not registered.
    static const ClassInfo& Of(const std::type_info& type);

    /// Sorted by name.
    static std::vector<const ClassInfo*> All();

    std::string_view Name() const { return definition.name; }
    const std::type_info& Type() const { return *definition.type; }
    const ClassInfo* Base() const;
    bool IsA(const std::type_info& type) const;
    bool CanCreate() const { return definition.create != nullptr; }

    /// The one instance of a class that INSTANCE names it for; else null.
    void* SoleInstance() const { return definition.soleInstance ? definition.soleInstance() : nullptr; }

    /// A new instance, or null if this is not a concrete class derived from Root.
    template <class Root>
    std::unique_ptr<Root> Create() const {
        return std::unique_ptr<Root>(static_cast<Root*>(CreateAs(typeid(Root))));
    }

    /// Sets the authored fields that `json` names. A value that is no object sets the first field.
    void ReadFields(void* instance, const Json& json, Object* owner) const;
    void CopyFields(void* to, const void* from, const CopyMap& copies) const;
    Json FieldsToJson(const void* instance) const;

    /// The name of the field that a bare value sets; empty if there is none.
    std::string_view FirstField() const;

    /// A field of this class or a base. With a null instance only static fields are found.
    std::optional<Place> Field(void* instance, std::string_view name) const;

    /// An operation of this class or a base; with -1, whatever its number of arguments.
    const CallInfo* FindCall(std::string_view name, int argumentCount = -1) const;
    /// The operations that this class itself registers, without those of its bases.
    std::span<const CallInfo> OwnCalls() const { return definition.calls; }
    /// The fields that this class itself registers, without those of its bases.
    std::span<const FieldInfo> OwnFields() const { return definition.fields; }

    /// Calls an operation and gives its result. An unknown name or a wrong argument throws.
    Json Call(void* instance, std::string_view name, std::span<const Json> arguments, Object* owner = nullptr) const;

private:
    explicit ClassInfo(Definition definition) : definition(std::move(definition)) {}

    void* CreateAs(const std::type_info& root) const;
    void* BaseInstance(const void* instance) const;
    const CallInfo* FindOwnCall(std::string_view name, int argumentCount) const;
    std::pair<const FieldInfo*, void*> FindField(void* instance, std::string_view name) const;

    Definition definition;
    mutable const ClassInfo* base = nullptr;  // looked up on first use: classes register in any order
};

/// The instance pointer that the ClassInfo of a polymorphic object's own class expects.
template <class T>
void* InstanceOf(const T& object) {
    return const_cast<void*>(dynamic_cast<const void*>(&object));
}

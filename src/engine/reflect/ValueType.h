#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Json.h"

class Object;
class Referable;
class ValueType;

/// Maps the objects and components of a subtree to their copies.
using CopyMap = std::unordered_map<const Referable*, Referable*>;

/// A variable whose type is known only at run time.
struct Place {
    void* address = nullptr;
    const ValueType* type = nullptr;

    /// `owner` is the object from which references by path are looked up; null where there are none.
    void Read(const Json& json, Object* owner = nullptr) const;
    Json ToJson() const;

    /// A field of a record or of a referenced component, or an axis of a vector or colour.
    std::optional<Place> Member(std::string_view name) const;
    std::optional<Place> Item(int index) const;

    /// The variable itself if it is exactly a T; otherwise null.
    template <class T>
    T* As() const;
};

/// How the values of one C++ type are loaded, copied and shown.
class ValueType {
public:
    virtual const std::type_info& Id() const = 0;
    virtual void Read(void* value, const Json& json, Object* owner) const = 0;
    virtual Json ToJson(const void* value) const = 0;
    virtual void Copy(void* to, const void* from, const CopyMap& copies) const = 0;
    virtual std::optional<Place> Member(void* value, std::string_view name) const = 0;
    virtual std::optional<Place> Item(void* value, int index) const = 0;

protected:
    ~ValueType() = default;
};

template <class T>
T* Place::As() const {
    return type->Id() == typeid(T) ? static_cast<T*>(address) : nullptr;
}

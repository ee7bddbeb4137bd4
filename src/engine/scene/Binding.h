#pragma once

#include <span>
#include <vector>

#include "engine/reflect/ValueType.h"
#include "engine/scene/Component.h"

/// Operations that content names for something to call, such as a button. It is one of these, or a list of them:
///
///     "PanelShop.Close"                                      on the nearest such component at or above the owner
///     {"call": "Animator.Play", "on": "Tank", "args": ["Win"]}  on the component of the object at that path
///     {"call": "Object.SetActive", "on": "Hint", "args": [true]}
///
/// A static operation needs no component.
class Binding {
public:
    static Binding FromJson(const Json& json, Object* owner);
    void Remap(const CopyMap& copies);

    bool IsEmpty() const { return calls.empty(); }

    /// Calls each operation in turn, safely. One that takes arguments and was given none gets `eventArguments`.
    void Invoke(std::span<const Json> eventArguments = {}) const;

private:
    struct Call {
        const ClassInfo* type = nullptr;
        std::string operation;
        Ref<Referable> target;
        Ref<Object> owner;
        std::vector<Json> arguments;
        bool isStatic = false;
    };

    static Call ReadCall(const Json& json, Object* owner);
    static void Perform(const Call& call, std::span<const Json> eventArguments);

    std::vector<Call> calls;
};

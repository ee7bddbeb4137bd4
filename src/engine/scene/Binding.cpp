/*
 * Turns the operations named in content into calls that can be made later. ReadCall looks up the
 * class and the operation and, unless it is static, finds the target at once, so wrong names fail
 * while reading. Remap redirects owners and targets when objects are copied, and Invoke performs
 * the calls in order, each under its own guard.
 */
#include "engine/scene/Binding.h"

#include <fmt/core.h>

#include "engine/reflect/Codec.h"

namespace {

Referable* InstanceOn(Object& object, const ClassInfo& type) {
    if (type.IsA(typeid(Object))) {
        return &object;
    }
    for (const auto& component : object.Components()) {
        // The first match in component order wins, and a derived class counts as one.
        if (component->Class().IsA(type.Type())) {
            return component.get();
        }
    }
    return nullptr;
}

Referable* InstanceAtOrAbove(Object* object, const ClassInfo& type) {
    for (; object; object = object->Parent().Pointer()) {
        if (Referable* instance = InstanceOn(*object, type)) {
            return instance;
        }
    }
    return nullptr;
}

}  // namespace

Binding Binding::FromJson(const Json& json, Object* owner) {
    Binding binding;
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            binding.calls.push_back(ReadCall(item, owner));
        }
    } else if (!json.IsNull()) {
        binding.calls.push_back(ReadCall(json, owner));
    }
    return binding;
}

Binding::Call Binding::ReadCall(const Json& json, Object* owner) {
    if (json.IsObject()) {
        json.AllowOnly({"call", "on", "args"});
    }
    const std::string& name = (json.IsObject() ? json["call"] : json).AsString();
    // The last dot splits the name. Without a dot, npos + 1 wraps to 0, so the whole name serves
    // as both class and operation.
    const std::size_t dot = name.rfind('.');
    Call call;
    call.type = ClassInfo::Find(name.substr(0, dot));
    call.operation = name.substr(dot + 1);
    call.owner = owner;
    if (json.Has("args")) {
        call.arguments = json["args"].Items();
    }
    // -1 sets missing arguments apart from an empty list, which counts as 0.
    const int argumentCount = json.Has("args") ? json["args"].Count() : -1;
    const CallInfo* operation = call.type ? call.type->FindCall(call.operation, argumentCount) : nullptr;
    if (!operation) {
        json.Fail(fmt::format("there is no operation \"{}\"{}", name, json.Has("args") ? " with these arguments" : ""));
    }
    call.isStatic = operation->isStatic;
    if (!call.isStatic) {
        // With "on", that object alone is searched; without it, the owner and then its parents.
        call.target = json.Has("on") ? InstanceOn(References::FindObject(json["on"], owner), *call.type)
                                     : InstanceAtOrAbove(owner, *call.type);
        if (!call.target) {
            json.Fail(fmt::format("there is no {} to call {} on", call.type->Name(), call.operation));
        }
    }
    return call;
}

void Binding::Remap(const CopyMap& copies) {
    for (Call& call : calls) {
        Codec<Ref<Referable>>::Copy(call.target, call.target, copies);
        Codec<Ref<Object>>::Copy(call.owner, call.owner, copies);
    }
}

void Binding::Invoke(std::span<const Json> eventArguments) const {
    // An operation may replace the binding that called it.
    for (const Call& call : std::vector(calls)) {
        const std::string where = fmt::format("{}.{}", call.type->Name(), call.operation);
        Faults::Guard(where, [&] { Perform(call, eventArguments); });
    }
}

void Binding::Perform(const Call& call, std::span<const Json> eventArguments) {
    // The event's arguments are used only if the call has none of its own and the operation has no
    // form that takes none.
    const bool wantsEvent = call.arguments.empty() && !call.type->FindCall(call.operation, 0);
    const std::span<const Json> arguments = wantsEvent ? eventArguments : call.arguments;
    if (call.isStatic) {
        call.type->Call(nullptr, call.operation, arguments, call.owner.Pointer());
    } else if (const Referable* target = call.target.Pointer()) {
        // Goes by the target's own class, which may be derived from the one named. A target that
        // is gone is skipped.
        ClassInfo::Of(typeid(*target)).Call(InstanceOf(*target), call.operation, arguments, call.owner.Pointer());
    }
}

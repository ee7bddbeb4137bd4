#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

#include "engine/reflect/Codec.h"
#include "engine/reflect/Registration.h"

// One line in a class's source file, outside any namespace, makes it known to content and to tools:
//
//     REGISTER(Drawbridge, Component, FIELDS(deck, delay), STATE(self, isDown), CALLS(Lower));
//     RECORD(Drawbridge::Chain, FIELDS(links, length));
//     ENUM(Drawbridge::Side, Near, Far);
//
// FIELDS are set by content and carried into copies. STATE is run-time state, static or not, that tools may read and
// write. CALLS are the operations, static or not, that buttons, animation events, messages and tools call by name.
// The base is the nearest registered base class. RECORD is REGISTER for a class without one.
//
// CALL_AS("Name", [](Drawbridge& bridge, int turns) { ... }) serves an overload, or default arguments.
// INSTANCE(GetInstance) names the static that gives the one instance of a class that is no component, so that tools
// find its state and operations as they find those of a component's first instance.
// Private members need `friend Registration<Drawbridge>;`.

namespace registration {

template <class Instance, class Result, class... Arguments>
struct Signature {
    static constexpr int kArgumentCount = sizeof...(Arguments);
    static constexpr bool kIsStatic = std::is_void_v<Instance>;

    static auto ReadArguments(std::span<const Json> json, [[maybe_unused]] Object* owner) {
        [[maybe_unused]] auto next = json.begin();
        return std::tuple<std::decay_t<Arguments>...>{ReadValue<std::decay_t<Arguments>>(*next++, owner)...};
    }

    static void CheckArguments(std::span<const Json> json, Object* owner) { ReadArguments(json, owner); }

    template <class Class, auto operation>
    static Json Invoke([[maybe_unused]] void* instance, std::span<const Json> json, Object* owner) {
        auto arguments = ReadArguments(json, owner);
        const auto call = [&](auto&... values) -> Result {
            if constexpr (kIsStatic) {
                return operation(values...);
            } else {
                return std::invoke(operation, *static_cast<Class*>(instance), values...);
            }
        };
        if constexpr (std::is_void_v<Result>) {
            std::apply(call, arguments);
            return {};
        } else {
            return ValueToJson<std::decay_t<Result>>(std::apply(call, arguments));
        }
    }
};

template <class Class, class Result, class... Arguments>
Signature<Class, Result, Arguments...> SignatureOf(Result (Class::*)(Arguments...));

template <class Class, class Result, class... Arguments>
Signature<Class, Result, Arguments...> SignatureOf(Result (Class::*)(Arguments...) const);

template <class Result, class... Arguments>
Signature<void, Result, Arguments...> SignatureOf(Result (*)(Arguments...));

/// The signature of a CALL_AS lambda, whose first argument may be the instance.
template <class Class, class Lambda, class Result, class... Arguments>
Signature<void, Result, Arguments...> LambdaSignature(Result (Lambda::*)(Arguments...) const, long);

template <class Class, class Lambda, class Result, class... Arguments>
Signature<Class, Result, Arguments...> LambdaSignature(Result (Lambda::*)(Class&, Arguments...) const, int);

/// Collects the definition of one class.
template <class Class, class Base>
class Builder {
public:
    explicit Builder(std::string_view name) {
        definition.name = name;
        definition.type = &typeid(Class);
        if constexpr (!std::is_void_v<Base>) {
            definition.baseType = &typeid(Base);
            definition.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<Class*>(self)); };
        }
        if constexpr (std::is_default_constructible_v<Class>) {
            definition.create = []() -> void* { return new Class(); };
        }
    }

    template <auto member>
    void Field(std::string_view name, bool isAuthored) {
        constexpr bool isStatic = std::is_pointer_v<decltype(member)>;
        using Value = std::remove_pointer_t<decltype(Address<member>(nullptr))>;
        const auto address = [](void* instance) -> void* { return Address<member>(instance); };
        definition.fields.push_back({name, &TypeOf<Value>(), address, isStatic, isAuthored});
    }

    template <auto operation>
    void Call(std::string_view name) {
        AddCall<decltype(SignatureOf(operation)), operation>(name);
    }

    template <class Lambda>
    void CallAs(std::string_view name, Lambda) {
        AddCall<decltype(LambdaSignature<Class>(&Lambda::operator(), 0)), Lambda{}>(name);
    }

    template <auto accessor>
    void SoleInstance() {
        definition.soleInstance = []() -> void* { return &accessor(); };
    }

    bool Finish() { return ClassInfo::Register(std::move(definition)); }

private:
    template <auto member>
    static auto* Address([[maybe_unused]] void* instance) {
        if constexpr (std::is_pointer_v<decltype(member)>) {
            return member;
        } else {
            return &(static_cast<Class*>(instance)->*member);
        }
    }

    template <class Form, auto operation>
    void AddCall(std::string_view name) {
        definition.calls.push_back({name, &Form::template Invoke<Class, operation>, &Form::CheckArguments,
                                    Form::kArgumentCount, Form::kIsStatic});
    }

    ClassInfo::Definition definition;
};

}  // namespace registration

// clang-format off
#define REGISTER(Class, Base, ...)                                  \
    template <>                                                     \
    struct Registration<Class> {                                    \
        using Self = Class;                                         \
        [[gnu::cold]] static bool Describe() {                      \
            registration::Builder<Class, Base> builder(#Class);     \
            __VA_ARGS__;                                            \
            return builder.Finish();                                \
        }                                                           \
        static inline const bool done = Describe();                 \
    }

#define RECORD(Class, ...) REGISTER(Class, void, __VA_ARGS__)

#define ENUM(Enum, ...)                                                                                 \
    template <>                                                                                         \
    struct Registration<Enum> {                                                                         \
        using Self = Enum;                                                                              \
        static inline const EnumInfo info{typeid(Enum), {REGISTER_EACH(REGISTER_ENTRY, __VA_ARGS__)}};  \
    }

#define FIELDS(...) REGISTER_EACH(REGISTER_FIELD, __VA_ARGS__)
#define STATE(...) REGISTER_EACH(REGISTER_STATE, __VA_ARGS__)
#define CALLS(...) REGISTER_EACH(REGISTER_CALL, __VA_ARGS__)
#define CALL_AS(name, ...) builder.CallAs(name, __VA_ARGS__)
#define INSTANCE(accessor) builder.SoleInstance<&Self::accessor>()

#define REGISTER_FIELD(name) builder.Field<&Self::name>(#name, true)
#define REGISTER_STATE(name) builder.Field<&Self::name>(#name, false)
#define REGISTER_CALL(name) builder.Call<&Self::name>(#name)
#define REGISTER_ENTRY(name) EnumInfo::Entry{#name, static_cast<int>(Self::name)}

// Applies a macro to each of up to about 250 names, with commas between.
#define REGISTER_EACH(macro, ...) REGISTER_SCAN(REGISTER_STEP(macro, __VA_ARGS__))
#define REGISTER_STEP(macro, first, ...) macro(first) __VA_OPT__(, REGISTER_AGAIN REGISTER_PARENS(macro, __VA_ARGS__))
#define REGISTER_AGAIN() REGISTER_STEP
#define REGISTER_PARENS ()
#define REGISTER_SCAN(...) REGISTER_SCAN3(REGISTER_SCAN3(REGISTER_SCAN3(__VA_ARGS__)))
#define REGISTER_SCAN3(...) REGISTER_SCAN2(REGISTER_SCAN2(REGISTER_SCAN2(REGISTER_SCAN2(__VA_ARGS__))))
#define REGISTER_SCAN2(...) REGISTER_SCAN1(REGISTER_SCAN1(REGISTER_SCAN1(REGISTER_SCAN1(__VA_ARGS__))))
#define REGISTER_SCAN1(...) REGISTER_SCAN0(REGISTER_SCAN0(REGISTER_SCAN0(REGISTER_SCAN0(__VA_ARGS__))))
#define REGISTER_SCAN0(...) __VA_ARGS__
// clang-format on

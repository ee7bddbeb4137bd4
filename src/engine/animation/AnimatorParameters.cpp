/*
 * Reads the parameters that a graph declares and finds their indices by name. An index is the
 * position in the declared order, and every value is held as a float, flags included.
 */
#include "engine/animation/AnimatorParameters.h"

#include <fmt/core.h>

namespace {

// Accepts a bare type such as "float", which starts at 0, or a type with its initial value, such
// as {"float": 2.5}.
AnimatorParameters::Declaration ReadDeclaration(const std::string& name, const Json& json) {
    const bool hasInitial = json.IsObject() && json.Count() == 1;
    const std::string& type = hasInitial ? json.Members()[0].first : json.AsString();
    if (type != "int" && type != "float" && type != "bool" && type != "trigger") {
        json.Fail(fmt::format("\"{}\" is not int, float, bool or trigger", type));
    }
    return {name, hasInitial ? ReadParameterValue(json[type]) : 0, type == "trigger"};
}

}  // namespace

float ReadParameterValue(const Json& json) {
    // Flags become exactly 1 or 0, so tests can compare them like numbers.
    return json.IsBool() ? static_cast<float>(json.AsBool()) : json.AsFloat();
}

AnimatorParameters AnimatorParameters::FromJson(const Json& json) {
    AnimatorParameters parameters;
    for (const auto& [name, declaration] : json.Members()) {
        parameters.declarations.push_back(ReadDeclaration(name, declaration));
    }
    return parameters;
}

int AnimatorParameters::Find(std::string_view name) const {
    for (int index = 0; index < Count(); ++index) {
        if (declarations[index].name == name) {
            return index;
        }
    }
    return kNone;
}

int AnimatorParameters::Require(std::string_view name, const Json& where) const {
    const int index = Find(name);
    if (index == kNone) {
        where.Fail(fmt::format("unknown parameter \"{}\"", name));
    }
    return index;
}

// An absent member is allowed and gives kNone, but a name that was not declared is an error.
int AnimatorParameters::NamedBy(const Json& object, std::string_view key) const {
    const Json* name = object.Find(key);
    return name ? Require(name->AsString(), *name) : kNone;
}

#include <set>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Strings.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "playtest/ErrorLines.h"
#include "playtest/Registry.h"

namespace {

using Classes = std::set<const ClassInfo*>;

/// A class that is placed also places its bases.
void AddWithBases(const ClassInfo* type, Classes& placed) {
    for (; type; type = type->Base()) {
        placed.insert(type);
    }
}

using Texts = std::set<std::string>;

/// The parameter that a component key such as "${kind}" stands for, or nothing.
std::string ParameterOfKey(const std::string& key) {
    const std::string name = Split(key, "#")[0];
    if (name.size() > 3 && name.starts_with("${") && name.ends_with("}")) {
        return name.substr(2, name.size() - 3);
    }
    return {};
}

/// Walks every object of a content file: `visit` sees each member.
template <typename Visit>
void VisitMembers(const Json& json, const Visit& visit) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            VisitMembers(item, visit);
        }
    } else if (json.IsObject()) {
        for (const auto& [key, member] : json.Members()) {
            visit(key, member);
            VisitMembers(member, visit);
        }
    }
}

/// Parameters that a template turns into a component key, as "${kind}" does.
void AddClassParameters(const Json& json, Texts& parameters) {
    VisitMembers(json, [&](const std::string& key, const Json&) {
        if (const std::string parameter = ParameterOfKey(key); !parameter.empty()) {
            parameters.insert(parameter);
        }
    });
}

/// Component keys, and classes given as the value of a parameter that some template turns into a component key.
void AddPlacedClasses(const Json& json, const Texts& parameters, Classes& placed) {
    VisitMembers(json, [&](const std::string& key, const Json& member) {
        AddWithBases(ClassInfo::Find(Split(key, "#")[0]), placed);
        if (key != "params" && key != "with") {
            return;
        }
        if (!member.IsObject()) {
            return;
        }
        for (const auto& [name, value] : member.Members()) {
            if (parameters.contains(name) && value.IsString()) {
                AddWithBases(ClassInfo::Find(value.AsString()), placed);
            }
        }
    });
}

std::vector<Json> ContentFiles() {
    std::vector<Json> files;
    for (const char* folder : {"scenes", "templates", "panels", "models"}) {
        for (const std::string& name : Content::Names(folder, ".json")) {
            // A file that does not parse is among the errors already.
            const std::string text = Content::ReadText(fmt::format("{}/{}.json", folder, name)).value_or("");
            files.push_back(Json::TryParse(text).value_or(Json()));
        }
    }
    return files;
}

Classes PlacedClasses() {
    Classes placed;
    for (const std::type_info* type : Object::ClassesAddedByCode()) {
        AddWithBases(ClassInfo::Find(*type), placed);
    }
    const std::vector<Json> files = ContentFiles();
    Texts parameters;
    for (const Json& file : files) {
        AddClassParameters(file, parameters);
    }
    for (const Json& file : files) {
        AddPlacedClasses(file, parameters, placed);
    }
    return placed;
}

Json UnplacedComponents() {
    const Classes placed = PlacedClasses();
    Json names = Json::MakeArray();
    for (const ClassInfo* type : ClassInfo::All()) {
        if (type->IsA(typeid(Component)) && type->CanCreate() && !placed.contains(type)) {
            names.Add(type->Name());
        }
    }
    return names;
}

/// What the loaders find wrong, and the error lines that they log on their way.
struct Findings {
    std::vector<std::string> errors;
    Json logged;
};

Findings RunLoaders() {
    const ErrorLines logged;
    std::vector<std::string> errors = ContentCheck::RunAll();
    return {std::move(errors), logged.First()};
}

Outcome Check(Playtest&, Arguments& arguments) {
    arguments.Finish();
    const Findings found = RunLoaders();
    Json errors = Json::MakeArray();
    for (const std::string& error : found.errors) {
        Log::Error("{}", error);
        errors.Add(error);
    }
    const bool isClean = found.errors.empty() && found.logged.Count() == 0;
    return {Json::MakeObject({{"errors", errors}, {"logged_errors", found.logged}, {"unplaced", UnplacedComponents()}}),
            isClean};
}

const Mode kCheck("check", "load all content strictly, and list the components that nothing places", Check);

}  // namespace

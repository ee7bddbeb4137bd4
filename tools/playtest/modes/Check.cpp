#include <set>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Strings.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "playtest/Registry.h"

namespace {

using Classes = std::set<const ClassInfo*>;

/// A class that is placed also places its bases.
void AddWithBases(const ClassInfo* type, Classes& placed) {
    for (; type; type = type->Base()) {
        placed.insert(type);
    }
}

void AddComponentKeys(const Json& json, Classes& placed) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            AddComponentKeys(item, placed);
        }
    } else if (json.IsObject()) {
        for (const auto& [key, member] : json.Members()) {
            AddWithBases(ClassInfo::Find(Split(key, "#")[0]), placed);
            AddComponentKeys(member, placed);
        }
    }
}

Classes PlacedClasses() {
    Classes placed;
    for (const std::type_info* type : Object::ClassesAddedByCode()) {
        AddWithBases(ClassInfo::Find(*type), placed);
    }
    for (const char* folder : {"scenes", "templates", "panels", "models"}) {
        for (const std::string& name : Content::Names(folder, ".json")) {
            // A file that does not parse is among the errors already.
            const std::string text = Content::ReadText(fmt::format("{}/{}.json", folder, name)).value_or("");
            AddComponentKeys(Json::TryParse(text).value_or(Json()), placed);
        }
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

Outcome Check(Playtest&, Arguments& arguments) {
    arguments.Finish();
    Json errors = Json::MakeArray();
    for (const std::string& error : ContentCheck::RunAll()) {
        Log::Error("{}", error);
        errors.Add(error);
    }
    return {Json::MakeObject({{"errors", errors}, {"unplaced", UnplacedComponents()}}), errors.Count() == 0};
}

const Mode kCheck("check", "load all content strictly, and list the components that nothing places", Check);

}  // namespace

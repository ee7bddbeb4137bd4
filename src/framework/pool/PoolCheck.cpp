// A pool tells templates apart by name alone, so two pooled templates of one name would get each other's copies.

#include <set>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Strings.h"
#include "engine/scene/Templates.h"

namespace {

void CollectReferences(const Json& json, std::set<std::string>& names) {
    if (json.IsString() && json.AsString().starts_with('@')) {
        names.emplace(json.AsString().substr(1));
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            CollectReferences(item, names);
        }
    } else if (json.IsObject()) {
        for (const auto& [key, member] : json.Members()) {
            CollectReferences(member, names);
        }
    }
}

std::set<std::string> TemplatesReferredTo() {
    std::set<std::string> names;
    for (const std::string folder : {"templates", "panels", "scenes"}) {
        for (const std::string& name : Content::Names(folder, ".json")) {
            try {
                CollectReferences(Content::Document(folder == "scenes" ? "scenes/" + name : name), names);
            } catch (const ContentError&) {
                // The check of that file reports it.
            }
        }
    }
    return names;
}

/// Whatever is authored hidden, and is given to some field as a template, counts as pooled.
void CheckNameIsUnique(const std::string& name) {
    static const std::set<std::string> referredTo = TemplatesReferredTo();
    const Object& own = Templates::Get(name);
    if (own.IsActive() || !referredTo.contains(name)) {
        return;
    }
    for (const std::string& otherName : referredTo) {
        const Ref<Object> other = otherName > name ? Templates::Find(otherName) : nullptr;
        if (other && !other->IsActive() && other->Name() == own.Name()) {
            Content::Document(name).Fail(
                fmt::format("{} is named \"{}\" too; a pool would mix them up", otherName, own.Name()));
        }
    }
}

const ContentCheck pooledNameCheck("templates", ".json", CheckNameIsUnique);

}  // namespace

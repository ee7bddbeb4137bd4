/*
 * Keeps one object tree per document name in a map and builds it on first request. Get is what
 * fills the map; Find answers from it and turns to Get when the document exists; Build goes past
 * it, since its arguments can make each tree different.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Strings.h"
#include "engine/scene/ObjectBuilder.h"

namespace Templates {
namespace {

std::map<std::string, Ref<Object>, std::less<>> loaded;

std::string DefaultName(std::string_view name) {
    return Split(name, "/").Last();
}

const ContentCheck templateCheck("templates", ".json", [](const std::string& name) { Get(name); });
const ContentCheck panelCheck("panels", ".json", [](const std::string& name) { Get(name); });
const ContentCheck modelCheck("models", ".json", [](const std::string& name) { Get("models/" + name); });

}  // namespace

Ref<Object> Find(std::string_view name) {
    const auto known = loaded.find(name);
    if (known != loaded.end() && known->second) {
        return known->second;
    }
    return Content::HasDocument(name) ? &Get(name) : nullptr;
}

Object& Get(std::string_view name) {
    // The entry exists before the build. If the build throws, an entry left empty counts as not
    // loaded, and the next call tries again. A std::map keeps this reference valid while nested
    // loads add entries.
    Ref<Object>& root = loaded[std::string(name)];
    if (!root) {
        ObjectBuilder builder;
        // It is known before its fields are read, since they may lead back to it.
        root = builder.MakeTree(Content::Document(name), DefaultName(name));
        builder.ReadFields();
        builder.KeepAsTemplate();
    }
    return *root;
}

Ref<Object> Build(std::string_view name, const Json& arguments, Ref<Object> parent) {
    ObjectBuilder builder;
    builder.MakeTree(Content::Document(name, arguments), DefaultName(name));
    builder.ReadFields();
    return builder.PutIntoPlay(parent);
}

}  // namespace Templates

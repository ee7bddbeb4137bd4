/*
 * Checks a template's name when content is read and resolves it through Templates::Get at each
 * use, so a first use may load a file and throw.
 */
#include "engine/scene/TemplateRef.h"

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/scene/Templates.h"

TemplateRef TemplateRef::FromJson(const Json& json) {
    const std::string& text = json.AsString();
    if (!text.starts_with('@')) {
        json.Fail(fmt::format("\"{}\" is not a template; write \"@{}\"", text, text));
    }
    TemplateRef reference;
    // "@props/crate" is kept as "props/crate"; ToJson puts the sign back.
    reference.name = text.substr(1);
    if (!Content::HasDocument(reference.name)) {
        json.Fail(fmt::format("there is no template \"{}\"", text));
    }
    return reference;
}

Json TemplateRef::ToJson() const {
    return "@" + name;
}

Object& TemplateRef::operator*() const {
    return Templates::Get(name);
}

/*
 * Keeps the names of the layers, where a name's position is the layer's number, and converts masks
 * to and from lists of names. Load must run before a name is looked up.
 */
#include "engine/scene/Layers.h"

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/core/List.h"

namespace Layers {
namespace {

List<std::string> names;

}  // namespace

void Load() {
    const Json list = Content::Document("config/physics")["layers"];
    if (list.Items().empty() || list.Count() > kMaxCount) {
        list.Fail(fmt::format("there must be 1 to {} layers", kMaxCount));
    }
    names.clear();
    for (const Json& name : list.Items()) {
        names.Add(name.AsString());
    }
}

int Count() {
    return names.Count();
}

int Index(std::string_view name) {
    return Read(name);
}

int Read(const Json& name) {
    const int index = names.IndexOf(name.AsString());
    if (index < 0) {
        name.Fail(fmt::format("there is no layer \"{}\"", name.AsString()));
    }
    return index;
}

const std::string& Name(int layer) {
    // The layer must lie from 0 to Count() - 1.
    return names[layer];
}

}  // namespace Layers

LayerMask LayerMask::FromJson(const Json& json) {
    if (!json.IsArray()) {
        return json.AsString() == "all" ? All() : Of(Layers::Read(json));
    }
    LayerMask mask;
    for (const Json& name : json.Items()) {
        // An item may itself be "all" or a list, and the results are joined.
        mask = mask | FromJson(name);
    }
    return mask;
}

// A full mask comes out as a list of names, not as "all".
Json LayerMask::ToJson() const {
    Json json = Json::MakeArray();
    for (int layer = 0; layer < Layers::Count(); ++layer) {
        if (Contains(layer)) {
            json.Add(Layers::Name(layer));
        }
    }
    return json;
}

/*
 * Resolves a text to a reflected field or call and works on it. The constructor settles the class,
 * the member text and then the instance, in that order, as FindInstance needs the class. Get and
 * Set walk the member text anew through Field, while Call looks the member up as a call. The
 * instance and owner are raw pointers found once, so a Target should be used while that object
 * lives.
 */
#include "playtest/Target.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "playtest/Playtest.h"

namespace {

/// Classes derived from `type` count too.
Component* ComponentOn(const Object& object, const ClassInfo& type) {
    for (const auto& component : object.Components()) {
        // Climbs from the component's own class through its bases; a class without reflection data
        // ends the climb at once.
        for (const ClassInfo* own = ClassInfo::Find(typeid(*component)); own; own = own->Base()) {
            if (own == &type) {
                return component.get();
            }
        }
    }
    return nullptr;
}

Component* FirstComponent(const ClassInfo& type, Hidden hidden) {
    Component* found = nullptr;
    World::Visit(hidden, [&](const Object& object) {
        found = ComponentOn(object, type);
        return !found;
    });
    return found;
}

/// A reference shows as its object's path.
Component* Self(const ClassInfo& type) {
    // Looked up without an instance, so this finds a static "self". A class without one, or one
    // whose value is not a path, gives null.
    const std::optional<Place> self = type.Field(nullptr, "self");
    const Json path = self ? self->ToJson() : Json();
    return path.IsString() ? ComponentOn(Playtest::Find(path.AsString()), type) : nullptr;
}

}  // namespace

Target::Target(const std::string& text) {
    // In "Menu/Card:Shop.items[2].price" the last colon ends the path, and the first dot after it
    // ends the class, leaving "items[2].price" as the member.
    const size_t colon = text.rfind(':');
    const size_t start = colon == std::string::npos ? 0 : colon + 1;
    const size_t dot = text.find('.', start);
    if (dot == std::string::npos) {
        throw std::invalid_argument("expected Class.member or PATH:Class.member, not " + text);
    }
    const std::string className = text.substr(start, dot - start);
    type = ClassInfo::Find(className);
    if (!type) {
        throw std::invalid_argument("there is no class " + className);
    }
    member = text.substr(dot + 1);
    FindInstance(start == 0 ? "" : text.substr(0, colon));
}

int CountShown(const std::string& className) {
    const ClassInfo* type = ClassInfo::Find(className);
    if (!type) {
        throw std::invalid_argument("there is no class " + className);
    }
    int count = 0;
    World::Visit(Hidden::Skip, [&](const Object& object) {
        count += ComponentOn(object, *type) ? 1 : 0;
        // Goes on through all shown objects; one with several matching components still counts
        // once.
        return true;
    });
    return count;
}

Json Target::Get() const {
    return Field().ToJson();
}

void Target::Set(const Json& value) const {
    Field().Read(value, owner);
}

Json Target::Call(std::span<const Json> arguments) const {
    const CallInfo* call = type->FindCall(member, static_cast<int>(arguments.size()));
    // A static call, or a member with no matching call, passes on without an instance.
    if (call && !call->isStatic && !instance) {
        throw std::runtime_error(fmt::format("there is no {} in play", type->Name()));
    }
    return type->Call(instance, member, arguments, owner);
}

void Target::FindInstance(const std::string& path) {
    Component* component = nullptr;
    if (path.empty()) {
        // In order of preference: the class's "self", then the first on a shown object, then the
        // first with hidden ones included.
        for (Component* found :
             {Self(*type), FirstComponent(*type, Hidden::Skip), FirstComponent(*type, Hidden::Include)}) {
            component = component ? component : found;
        }
    } else if (type->IsA(typeid(Object))) {
        // Object is not a component, so the object at the path is itself the instance and its own
        // owner.
        instance = owner = &Playtest::Find(path);
    } else if (component = ComponentOn(Playtest::Find(path), *type); !component) {
        throw std::runtime_error(fmt::format("{} has no {}", path, type->Name()));
    }
    if (component) {
        // Narrows to the component's actual class, so that members of a derived class can be
        // reached through the name of its base.
        type = &component->Class();
        instance = InstanceOf(*component);
        owner = &component->Owner();
    } else if (path.empty()) {
        instance = type->SoleInstance();
    }
}

Place Target::Field() const {
    std::optional<Place> place;
    // "items[2].price" becomes "items.[2].price" and splits into "items", "[2]" and "price". The
    // first step starts from the class, and each later one from the place before it.
    for (const std::string& step : Split(Replace(member, "[", ".["), ".")) {
        if (!place) {
            place = type->Field(instance, step);
        } else if (step.starts_with('[') && step.ends_with(']')) {
            // An index that is not a number becomes -1.
            place = place->Item(ParseInt(step.substr(1, step.size() - 2)).value_or(-1));
        } else {
            place = place->Member(step);
        }
        if (!place) {
            const char* hint = instance ? "" : " (there is no instance in play)";
            throw std::runtime_error(fmt::format("{}.{}: found no {}{}", type->Name(), member, step, hint));
        }
    }
    return *place;
}

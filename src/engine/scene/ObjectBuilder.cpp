/*
 * Builds object trees outside the scene and then moves them in. From JSON, MakeTree creates the
 * objects and bare components and queues each component's fields; ReadFields must run before the
 * tree goes into play for those fields to arrive in time. MakeCopy needs no such step, as it fills
 * the fields itself. While root is set, the builder owns the tree; PutIntoPlay lets go of it,
 * links it into the scene and shows it.
 */
#include "engine/scene/ObjectBuilder.h"

#include <fmt/core.h>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

/// Components are written in UpperCamelCase, or with their namespace. A registered class may have any name.
bool IsComponentKey(std::string_view key) {
    // A capitalized key counts even when no such class exists, so that MakeComponent reports the
    // missing component by name. The cast is there because std::isupper is undefined for negative
    // char values.
    return (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) || key.find("::") != key.npos ||
           ClassInfo::Find(key);
}

/// Nearly every object of a panel has a rectangle, so its fields may be written as the object's own.
Json WithRectangleInFull(Json object) {
    Json rectangle = object.Has("RectTransform") ? object["RectTransform"] : Json::MakeObject().PlacedAt(object);
    for (const std::string_view key : {"size", "anchor", "pivot"}) {
        // The object's own field wins over the same one inside "RectTransform". A null stays where
        // it is and is skipped by MakeObject.
        if (object.Has(key) && !object[key].IsNull()) {
            rectangle.Set(key, object[key]);
            object.Remove(key);
            object.Set("RectTransform", rectangle);
        }
    }
    return object;
}

}  // namespace

// Covers a build that throws halfway, and the holding root that PutChildrenIntoPlay leaves behind.
ObjectBuilder::~ObjectBuilder() {
    if (root) {
        World::Delete(*root);
    }
}

Object& ObjectBuilder::NewObject(std::string name, Object* parent) {
    Object* object = new Object(std::move(name));
    object->Link(parent);
    if (!parent) {
        root = object;
    }
    return *object;
}

Object& ObjectBuilder::MakeTree(const Json& json, std::string_view defaultName) {
    return MakeObject(json, defaultName, nullptr);
}

Object& ObjectBuilder::MakeObject(const Json& json, std::string_view defaultName, Object* parent) {
    Object& object = NewObject(json.StringOr("name", defaultName), parent);
    // Settled before the children are made, because a child without a layer takes its parent's:
    // below a parent on layer 3 it starts on 3.
    if (json.Has("layer")) {
        object.layer = Layers::Read(json["layer"]);
    } else if (parent) {
        object.layer = parent->layer;
    }
    const Json members = WithRectangleInFull(json);
    for (const auto& [key, value] : members.Members()) {
        if (!value.IsNull() && key != "name" && key != "layer" && key != "children") {
            ReadMember(object, key, value);
        }
    }
    if (const Json* children = json.Find("children")) {
        for (const Json& child : children->Items()) {
            MakeObject(child, "Object", &object);
        }
    }
    return object;
}

// Writes the fields without the setters: the tree is not shown and its world placement starts out
// stale, so there is nothing to refresh.
void ObjectBuilder::ReadMember(Object& object, const std::string& key, const Json& value) {
    if (key == "at") {
        object.localPosition = value.AsPosition();
    } else if (key == "turn") {
        object.localRotation = Euler(value.AsVec3());
    } else if (key == "scale") {
        object.localScale = value.AsVec3();
    } else if (key == "active") {
        object.active = value.AsBool();
    } else if (key == "tag") {
        object.tag = value.AsString();
    } else if (IsComponentKey(key)) {
        MakeComponent(object, key, value);
    } else {
        value.Fail(fmt::format("an object has no \"{}\"", key));
    }
}

void ObjectBuilder::MakeComponent(Object& object, const std::string& key, const Json& fields) {
    // "BoxCollider#2" is a second component of that class.
    const std::string className = key.substr(0, key.find('#'));
    const ClassInfo* type = ClassInfo::Find(className);
    std::unique_ptr<Component> component = type ? type->Create<Component>() : nullptr;
    if (!component) {
        fields.Fail(fmt::format("there is no component \"{}\"", className));
    }
    component->enabled = fields.BoolOr("enabled", true);
    unread.push_back({component.get(), fields});
    unread.back().fields.Remove("enabled");
    object.Attach(std::move(component));
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, fields] : unread) {
        component->Class().ReadFields(InstanceOf(*component), fields, &component->Owner());
    }
    // A second pass, so that OnLoaded finds the fields of every queued component already read.
    for (const auto& [component, fields] : unread) {
        component->OnLoaded(fields);
    }
    unread.clear();
}

Object& ObjectBuilder::MakeCopy(const Object& source) {
    CopyMap copies;
    Object& copy = CopyObject(source, nullptr, copies);
    copy.name += kCopySuffix;
    // Runs once the map is complete, so a field that refers to an object or component later in the
    // tree already has its counterpart. Hidden::Include matches CopyObject, which also copies
    // inactive children.
    source.Visit(Hidden::Include, [&copies](const Object& object) {
        for (const auto& component : object.Components()) {
            component->Class().CopyFields(InstanceOf(*copies.at(component.get())), InstanceOf(*component), copies);
        }
        return true;
    });
    return copy;
}

Object& ObjectBuilder::CopyObject(const Object& source, Object* parent, CopyMap& copies) {
    Object& copy = NewObject(source.name, parent);
    copies[&source] = &copy;
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.active = source.active;
    copy.localPosition = source.localPosition;
    copy.localRotation = source.localRotation;
    copy.localScale = source.localScale;
    for (const auto& original : source.components) {
        std::unique_ptr<Component> component = original->Class().Create<Component>();
        if (!component) {
            throw std::logic_error(fmt::format("{} cannot be copied", original->Describe()));
        }
        component->enabled = original->enabled;
        copies[original.get()] = component.get();
        copy.Attach(std::move(component));
    }
    for (const Object* child : source.children) {
        CopyObject(*child, &copy, copies);
    }
    return copy;
}

void ObjectBuilder::MoveIntoScene(Object& object, Object* parent) {
    // Unlink reads isInScene to find a root's present list, and Link reads it to pick the next, so
    // the flag changes between the two.
    object.Unlink();
    object.isInScene = true;
    object.Link(parent);
}

Ref<Object> ObjectBuilder::PutIntoPlay(Ref<Object> parent, Keep keep) {
    // Ownership ends before the components are told anything, so the builder's destructor cannot
    // delete a tree that is in the scene. A tree must have been made, and it can be put into play
    // only once.
    Object& object = *std::exchange(root, nullptr);
    MoveIntoScene(object, parent.Pointer());
    if (parent || keep == Keep::World) {
        object.TellParentChanged(keep);
    }
    object.RefreshShown();
    return object;
}

void ObjectBuilder::PutChildrenIntoPlay() {
    // All are shown before the first is created, so that each can find the others.
    std::vector<Component*> affected;
    // Children() gives a snapshot, which the loop needs because MoveIntoScene takes each object
    // off the root's own list.
    for (const Ref<Object>& object : root->Children()) {
        MoveIntoScene(*object, nullptr);
        object->SpreadShown(true, affected);
    }
    for (Component* component : affected) {
        component->RefreshRunning();
    }
}

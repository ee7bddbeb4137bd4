#pragma once

#include <vector>

#include "engine/reflect/ValueType.h"
#include "engine/scene/Component.h"

/// Makes trees of objects, from expanded JSON or from other trees. A tree is outside the scene, and runs nothing,
/// until it is put into play. A tree that is neither kept nor put into play is deleted with the builder.
class ObjectBuilder {
public:
    ObjectBuilder() = default;
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;
    ~ObjectBuilder();

    /// Makes the objects and their components. ReadFields completes them; the step between lets templates refer to
    /// each other.
    Object& MakeTree(const Json& json, std::string_view defaultName);
    void ReadFields();

    Object& MakeCopy(const Object& source);

    void KeepAsTemplate() { root = nullptr; }

    /// `keep` tells the components whether the tree has been given its place in the world.
    Ref<Object> PutIntoPlay(Ref<Object> parent, Keep keep = Keep::Local);

    /// For a scene, whose file has a root that only holds the others.
    void PutChildrenIntoPlay();

private:
    struct Unread {
        Component* component;
        Json fields;
    };

    Object& MakeObject(const Json& json, std::string_view defaultName, Object* parent);
    void ReadMember(Object& object, const std::string& key, const Json& value);
    void MakeComponent(Object& object, const std::string& key, const Json& fields);
    Object& CopyObject(const Object& source, Object* parent, CopyMap& copies);
    Object& NewObject(std::string name, Object* parent);
    static void MoveIntoScene(Object& object, Object* parent);

    Object* root = nullptr;
    std::vector<Unread> unread;
};

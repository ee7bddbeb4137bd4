#pragma once

#include <string>

#include "engine/reflect/ClassInfo.h"

class Object;

/// "Class.member" or "PATH:Class.member": a static, or a member of the class's `self` or first live instance, of the
/// one instance that its INSTANCE names, or of the component at that path. A field may go on with ".field" and
/// "[index]".
class Target {
public:
    /// Throws when there is no such class, object or component.
    explicit Target(const std::string& text);

    Json Get() const;
    void Set(const Json& value) const;
    Json Call(std::span<const Json> arguments) const;

private:
    void FindInstance(const std::string& path);
    Place Field() const;

    const ClassInfo* type = nullptr;
    void* instance = nullptr;  // null when there is none: statics still work
    Object* owner = nullptr;
    std::string member;
};

/// How many shown objects carry a component of that class, or of one derived from it. Throws when there is no such
/// class.
int CountShown(const std::string& className);

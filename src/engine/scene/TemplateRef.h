#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"

/// A template that content names as "@name", loaded the first time it is used rather than when it is named, so that
/// a list of every tank costs nothing until a level asks for one.
class TemplateRef {
public:
    /// A missing document fails here, where the content names it.
    static TemplateRef FromJson(const Json& json);
    Json ToJson() const;

    Object& operator*() const;
    Object* operator->() const { return &**this; }

    /// Whether content named one.
    explicit operator bool() const { return !name.empty(); }

private:
    std::string name;
};

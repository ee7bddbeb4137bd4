#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// The parameters that a graph declares. Everything else knows them by index.
class AnimatorParameters {
public:
    static constexpr int kNone = -1;

    struct Declaration {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    static AnimatorParameters FromJson(const Json& json);

    int Count() const { return static_cast<int>(declarations.size()); }
    const Declaration& operator[](int index) const { return declarations[index]; }

    /// The index, or kNone.
    int Find(std::string_view name) const;

    /// The index; an unknown name is an error at `where`.
    int Require(std::string_view name, const Json& where) const;

    /// The parameter that an optional member names, or kNone.
    int NamedBy(const Json& object, std::string_view key) const;

private:
    std::vector<Declaration> declarations;
};

/// A number, or a flag as 1 or 0: how all parameters are held.
float ReadParameterValue(const Json& json);

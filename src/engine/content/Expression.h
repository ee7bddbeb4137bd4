#pragma once

#include <string_view>

#include "engine/core/Json.h"

/// The names that a place in a content file can use: its own, then those of the places around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer(outer) {}

    void Define(std::string_view name, Json value) { values.Set(name, std::move(value)); }
    const Json* Find(std::string_view name) const;

private:
    const Scope* outer;
    Json values;
};

/// Works out an expression such as "size * 2 + offsets[i]". Errors are reported at `place`.
Json Evaluate(std::string_view expression, const Scope& scope, const Json& place);

/// Everything but null, false, 0, "" and [].
bool IsTrue(const Json& value);

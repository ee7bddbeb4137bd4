#pragma once

#include "engine/content/Expression.h"

/// Turns content as it is written into plain JSON: fills in parameters, repeats entries and merges bases.
/// A value in which there is nothing to do keeps its identity.
Json Expand(const Json& written, const Scope& scope);

/// The same for a whole file, whose "params" the arguments replace.
Json ExpandDocument(const Json& written, const Scope& palette, const Json& arguments);

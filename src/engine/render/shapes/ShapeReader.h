#pragma once

#include "engine/core/Json.h"
#include "engine/render/shapes/Piece.h"

namespace shapes {

/// Reads a shape, or a list of them, into single pieces: groups, faces and repeats are all written out.
Pieces ReadPieces(const Json& json);

}  // namespace shapes

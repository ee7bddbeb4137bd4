#pragma once

#include "engine/scene/Component.h"
#include "world/paths/AddMovePath.h"

/// Takes a flier along its splines.
class MovePathControl : public Component {
public:
    /// Ends the path for good.
    /// Starts the flier on these paths.
    void SetInit(const List<AddMovePath>& /*paths*/) { NotYetWritten("MovePathControl::SetInit"); }

    void SetTargetDead() { NotYetWritten("MovePathControl::SetTargetDead"); }
};

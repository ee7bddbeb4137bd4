#pragma once

#include "engine/scene/Component.h"

/// Takes a flier along its splines.
class MovePathControl : public Component {
public:
    /// Ends the path for good.
    void SetTargetDead() { NotYetWritten("MovePathControl::SetTargetDead"); }
};

#pragma once

#include "enemies/fly/ObjectBase.h"

/// A small virus that clings to the plane for a while and slows it down.
class VirusBuff : public ObjectBase {
public:
    int buffIndex = -1;  // the plane's perch that it clings to, or -1

    /// Shortens its stay.
    void ReduceTm(float /*reduceVal*/) { NotYetWritten("VirusBuff::ReduceTm"); }
};

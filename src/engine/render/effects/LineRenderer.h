#pragma once

#include "engine/render/effects/Ribbon.h"

/// A line through given points: a rope, a beam.
class LineRenderer : public Ribbon {
public:
    List<Vec3> points;
    bool worldSpace = true;  // otherwise the points move with the object

    void Submit(DrawList& list) override;
};

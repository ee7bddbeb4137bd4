#pragma once

#include <vector>

#include "engine/render/effects/Ribbon.h"

/// A streak along the way that its object has just come.
///
/// Hiding the object keeps the way: an object that is shown again soon at another place joins the two with a streak,
/// unless the trail is shortened for a moment, as `TrailRendererClear` does.
class TrailRenderer : public Ribbon {
public:
    float time = 0.3f;  // for how many game seconds the way shows

    void Clear() { marks.clear(); }
    void Submit(DrawList& list) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void LateUpdate() override;

    std::vector<Mark> marks;  // oldest first
};

#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// The base of movers that send an object through their points in a fixed time.
class PathBase : public Component {
public:
    List<Ref<Object>> pathPointTFs;
    bool isClosePath = false;
    PathType pathType = PathType::CatmullRom;
    float duation = 0;  // seconds for the whole path

    /// Puts the object on the first point and sets it off. The caller owns the completion.
    Tween SetPathMove(Ref<Object> moveTF) const;
};

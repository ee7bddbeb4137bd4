#pragma once

#include "engine/core/Math.h"

/// A pickup that the plane's magnet can pull. Those in play are listed in Data::attracts.
class IAttract {
public:
    virtual ~IAttract() = default;

    /// The magnet has caught it.
    virtual void SetBeAttract() = 0;
    virtual Vec3 GetPos() const = 0;

    /// The fly mode's speed-up.
    virtual void SetDouble(float speedAdd) = 0;
};

#pragma once

#include "engine/scene/Object.h"

/// A place and a rotation in the world.
struct BodyPose {
    static BodyPose Of(const Object& object) { return {object.Position(), object.Rotation()}; }

    bool operator==(const BodyPose&) const = default;

    Vec3 position;
    Quat rotation;
};

/// Where the simulation has a body, and where its object shows it.
///
/// Frames and steps differ in length, so between steps the object stands part of the way from `previous` to `current`.
/// What game code adds to the object's placement is added to both.
class BodyMotion {
public:
    /// Whether anyone else has moved the object since it was last shown or followed.
    bool WasMoved(const Object& object) const { return isLost || object.PlacementVersion() != shownVersion; }

    /// Where such a move began, taking it that a moving parent has carried the object along.
    Vec3 StartOfMove(const Object& object) const;

    /// Adds such a move to the simulated poses.
    void Follow(const Object& object);

    /// Starts afresh from where the object is.
    void Reset(const Object& object);

    /// Places the object at that share of the way through the last step.
    void Show(Object& object, float share);

    BodyPose previous;
    BodyPose current;
    bool isLost = true;  // the object's placement has nothing to do with these poses

private:
    void Remember(const Object& object);

    BodyPose shown;
    Vec3 shownLocalPosition;
    Ref<Object> shownParent;
    unsigned shownVersion = 0;
};

/*
 * Keeps two simulated poses and the pose last shown in step with an object that others may move as
 * well. Show, Follow and Reset each take note of where the object stands, which is how a later
 * outside move is recognised.
 */
#include "engine/physics/BodyMotion.h"

Vec3 BodyMotion::StartOfMove(const Object& object) const {
    const bool keptParent = shownParent && shownParent == object.Parent();
    return keptParent ? shownParent->TransformPoint(shownLocalPosition) : shown.position;
}

void BodyMotion::Follow(const Object& object) {
    const BodyPose now = BodyPose::Of(object);
    for (BodyPose* pose : {&previous, &current}) {
        // An outside move shifts both poses alike: with 3 shown and the object now at 5, poses of
        // 2 and 4 become 4 and 6.
        pose->position = now.position + (pose->position - shown.position);
        if (now.rotation != shown.rotation) {
            pose->rotation = now.rotation;
        }
    }
    Remember(object);
}

void BodyMotion::Reset(const Object& object) {
    Remember(object);
    previous = shown;
    current = shown;
    isLost = false;
}

void BodyMotion::Show(Object& object, float share) {
    const Vec3 position = LerpUnclamped(current.position, previous.position, 1 - share);
    if (position != object.Position()) {
        object.SetPosition(position);
    }
    const bool isTurning = previous.rotation != current.rotation;
    const Quat rotation = isTurning ? Slerp(previous.rotation, current.rotation, share) : current.rotation;
    if (rotation != object.Rotation()) {
        object.SetRotation(rotation);
    }
    Remember(object);
}

void BodyMotion::Remember(const Object& object) {
    shown = BodyPose::Of(object);
    shownLocalPosition = object.LocalPosition();
    shownParent = object.Parent();
    shownVersion = object.PlacementVersion();
}

/*
 * Converts between an object's local placement, which is stored, and its world placement, which is
 * cached. Setters write local values and mark the subtree stale; the next read recomputes the
 * object and any stale ancestors. World setters go through the parent to local values.
 */
#include "engine/scene/Object.h"

namespace {

/// Undoes a scale. An axis that was scaled to nothing cannot be undone and takes the fallback.
Vec3 Unscaled(Vec3 vector, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        vector[axis] = scale[axis] == 0 ? fallback[axis] : vector[axis] / scale[axis];
    }
    return vector;
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    if (localPosition != position) {
        localPosition = position;
        MarkWorldStale();
    }
}

void Object::SetLocalRotation(Quat rotation) {
    if (localRotation != rotation) {
        localRotation = glm::normalize(rotation);
        MarkWorldStale();
    }
}

void Object::SetLocalScale(Vec3 scale) {
    if (localScale != scale) {
        localScale = scale;
        MarkWorldStale();
    }
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::SetWorldPlacement(const WorldPlacement& placement) {
    SetPosition(placement.matrix[3]);
    SetRotation(placement.rotation);
    SetLocalScale(parent ? Unscaled(placement.scale, parent->WorldScale(), localScale) : placement.scale);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    if (!Near(point, Position())) {
        SetRotation(LookRotation(point - Position(), up));
    }
}

Vec3 Object::TransformPoint(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

// Undoes the placements from the root down, so a zero scale is handled per axis, where a matrix
// would have no inverse. For an unturned root at (1, 0, 0) with scale 2, (5, 0, 0) gives (2, 0,
// 0).
Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return Unscaled(Inverse(localRotation) * (inParent - localPosition), localScale, kZero);
}

void Object::ComputeWorld() const {
    world.matrix = Compose(localPosition, localRotation, localScale);
    world.rotation = localRotation;
    world.scale = localScale;
    if (parent) {
        const WorldPlacement& above = parent->UpToDateWorld();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
        world.scale *= above.scale;
    }
    // Counts recomputations, so several moves between two reads raise it once.
    ++world.version;
    world.isStale = false;
}

void Object::MarkWorldStale() {
    // A stale object has only stale descendants, because refreshing a descendant refreshes its
    // ancestors first, so the walk can stop here.
    if (world.isStale) {
        return;
    }
    world.isStale = true;
    for (Object* child : children) {
        child->MarkWorldStale();
    }
}

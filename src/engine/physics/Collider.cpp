/*
 * Works out a collider's shape in the world and finds the body it belongs to. UpToDate asks the
 * concrete shape for LocalSize and Place, and keeps the result until something it was worked out
 * from changes. The body is looked up on enabling and again when the ancestry changes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"

REGISTER(Collider, Component, FIELDS(center, isTrigger));
REGISTER(BoxCollider, Collider, FIELDS(size));
REGISTER(SphereCollider, Collider, FIELDS(radius));
REGISTER(CapsuleCollider, Collider, FIELDS(radius, height, direction));
ENUM(CapsuleCollider::Direction, X, Y, Z);

void Collider::OnEnable() {
    Enrolled::OnEnable();
    FindBody();
}

void Collider::OnAncestryChanged() {
    FindBody();
}

void Collider::FindBody() {
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        body = object->Get<Rigidbody>();
        // A body with ticket 0 is passed over, and the search goes on among the parents.
        if (body && body->CurrentTicket() != 0) {
            return;
        }
    }
    body = nullptr;
}

const Collider::Placed& Collider::UpToDate() const {
    const Object& object = Owner();
    const Vec3 size = LocalSize();
    // The fields can change without notice, so they are compared by value. The infinite size that
    // a new Placed starts with makes the first call compute.
    if (placed.placementVersion != object.PlacementVersion() || placed.size != size || placed.center != center) {
        const Volume volume = Place(object.TransformPoint(center), object.Rotation(), glm::abs(object.WorldScale()));
        placed = {volume, volume.Around(), object.PlacementVersion(), center, size};
    }
    return placed;
}

Volume BoxCollider::Place(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
    return Volume::Box(worldCenter, rotation, glm::abs(size) * scale * 0.5f);
}

Volume SphereCollider::Place(Vec3 worldCenter, Quat /*rotation*/, Vec3 scale) const {
    return Volume::Sphere(worldCenter, radius * std::max({scale.x, scale.y, scale.z}));
}

Vec3 CapsuleCollider::LocalSize() const {
    Vec3 size(2 * radius);
    size[static_cast<int>(direction)] = height;
    return size;
}

Volume CapsuleCollider::Place(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
    static const Quat kTurnsOfY[] = {Euler(0, 0, 90), kNoRotation, Euler(90, 0, 0)};
    const int along = static_cast<int>(direction);
    const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Radius 0.5 and height 2 at scale 1 leave 2 / 2 - 0.5 = 0.5 on either side of the middle. A
    // height below the diameter gives 0, which is a ball.
    const float halfLength = std::max(0.0f, height * scale[along] / 2 - worldRadius);
    return Volume::Capsule(worldCenter, rotation * kTurnsOfY[along], halfLength, worldRadius);
}

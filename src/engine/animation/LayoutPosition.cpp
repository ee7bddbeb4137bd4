/*
 * Reads and writes the anchored position if the object had a RectTransform at construction, and
 * the local position otherwise.
 */
#include "engine/animation/LayoutPosition.h"

#include "engine/ui/RectTransform.h"

LayoutPosition::LayoutPosition(Object& object) : object(object), node(object.Get<RectTransform>()) {}

Vec3 LayoutPosition::Get() const {
    return node ? node->AnchoredPosition3D() : object->LocalPosition();
}

void LayoutPosition::Set(Vec3 position) const {
    if (node) {
        node->SetAnchoredPosition3D(position);
    } else {
        object->SetLocalPosition(position);
    }
}

/*
 * Places a rectangle inside its parent's and keeps it there as the parent changes. `anchorPoint`
 * records where the anchor last lay; FollowAnchor compares that with its present place and moves
 * the object by the difference. After a change of size, anchor or parent, LayOutChildren does the
 * same for the descendants it affects.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Register.h"

REGISTER(RectTransform, Component, FIELDS(size, anchor, pivot, anchorPoint),
         CALLS(AnchoredPosition, SetAnchoredPosition, Size, SetSize));

namespace {

const std::map<std::string, Anchor> kNamedAnchors = {
    {"TopLeft", {{0, 1}, {0, 1}}},    {"Top", {{0.5f, 1}, {0.5f, 1}}},          {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}}, {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}}, {"Bottom", {{0.5f, 0}, {0.5f, 0}}},       {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},       {"FillX", {{0, 0.5f}, {1, 0.5f}}},        {"FillY", {{0.5f, 0}, {0.5f, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},    {"FillBottom", {{0, 0}, {1, 0}}},         {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

/// The rectangle that a child of that object is placed in.
Rect RectOf(const Object& parent) {
    // The search begins at the parent itself and skips nodes without a rectangle. If there is none
    // up to the root, the anchor lies at the origin.
    const Ref<RectTransform> outer = parent.GetInParents<RectTransform>();
    return outer ? outer->LocalRect() : Rect{};
}

}  // namespace

Anchor Anchor::FromJson(const Json& json) {
    if (json.IsString()) {
        const auto named = kNamedAnchors.find(json.AsString());
        if (named == kNamedAnchors.end()) {
            json.Fail("unknown anchor \"" + json.AsString() + "\"");
        }
        return named->second;
    }
    if (json.Count() == 4) {
        const Vec4 corners = json.AsVec4();
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    return {json.AsVec2(), json.AsVec2()};
}

Json Anchor::ToJson() const {
    return Json::MakeArray({min.x, min.y, max.x, max.y});
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SetAnchoredPosition3D(Vec3(position, Owner().LocalPosition().z));
}

Vec2 RectTransform::Size() const {
    return size + Stretch();
}

void RectTransform::SetSize(Vec2 newSize) {
    // With an anchor that spans a parent 800 wide, a width of 780 is stored as -20, and becomes
    // 980 when the parent grows to 1000.
    const Vec2 ownSize = newSize - Stretch();
    if (ownSize != size) {
        size = ownSize;
        LayOutChildren(Owner());
    }
}

void RectTransform::SetAnchor(Anchor newAnchor) {
    if (newAnchor != anchor) {
        anchor = newAnchor;
        FollowAnchor();
        LayOutChildren(Owner());
    }
}

Rect RectTransform::LocalRect() const {
    const Vec2 whole = Size();
    return {-pivot * whole, (1.0f - pivot) * whole};
}

void RectTransform::OnLoaded(const Json& /*source*/) {
    FollowAnchor();
}

void RectTransform::OnEnable() {
    FollowAnchor();
}

void RectTransform::OnParentChanged(Keep keep) {
    if (keep == Keep::World) {
        // The object stays where it is in the world, so only the reference moves and the anchored
        // position changes.
        anchorPoint = CurrentAnchorPoint();
    } else {
        FollowAnchor();
    }
    LayOutChildren(Owner());
}

Vec2 RectTransform::AnchorPointUnder(const Object& parent) const {
    return AnchorPointIn(RectOf(parent));
}

Vec2 RectTransform::AnchorPointIn(const Rect& outer) const {
    // A parent from -100 to 100, an anchor from 0 to 1 and a pivot of 0.25 give -100 + 200 * 0.25
    // = -50.
    return outer.min + outer.Size() * (anchor.min + (anchor.max - anchor.min) * pivot);
}

Rect RectTransform::ParentRect() const {
    const Ref<Object> parent = Owner().Parent();
    return parent ? RectOf(*parent) : Rect{};
}

Vec2 RectTransform::Stretch() const {
    return anchor.min == anchor.max ? Vec2(0) : ParentRect().Size() * (anchor.max - anchor.min);
}

Vec2 RectTransform::CurrentAnchorPoint() const {
    return AnchorPointIn(ParentRect());
}

void RectTransform::FollowAnchor() {
    const Vec2 current = CurrentAnchorPoint();
    if (current != anchorPoint) {
        // Read before `anchorPoint` changes, since it is measured from it. A local position of 110
        // with the anchor at 100 gives 10; once the anchor lies at 150, the object moves to 160.
        const Vec3 anchored = AnchoredPosition3D();
        anchorPoint = current;
        SetAnchoredPosition3D(anchored);
    }
}

void RectTransform::LayOutChildren(const Object& parent) {
    for (const Object* child : parent.ChildPointers()) {
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (rect) {
            rect->FollowAnchor();
        }
        // A child with a point anchor keeps its size, so nothing below it changes and the walk
        // stops there.
        if (!rect || rect->anchor.min != rect->anchor.max) {
            LayOutChildren(*child);
        }
    }
}

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The part of its parent's rectangle that a UI node holds on to, in shares of it from the bottom left. Along an axis
/// where `min` and `max` differ, the node stretches with the parent.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    /// A name ("TopLeft", "Fill"), [x, y], or [minX, minY, maxX, maxY].
    static Anchor FromJson(const Json& json);
    Json ToJson() const;
    bool operator==(const Anchor&) const = default;
};

/// Gives an object a rectangle, placed relative to its parent's.
///
/// The object's local position is where the pivot is, and may be written freely: the anchored position is the same
/// place, measured from the anchor. When the anchor moves, the object moves with it. An object without a RectTransform
/// hands its parent's rectangle on to its children.
class RectTransform : public Component {
public:
    Vec2 AnchoredPosition() const { return Vec2(AnchoredPosition3D()); }
    Vec3 AnchoredPosition3D() const { return Owner().LocalPosition() - Vec3(anchorPoint, 0); }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredPosition3D(Vec3 position) { Owner().SetLocalPosition(position + Vec3(anchorPoint, 0)); }

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 newSize);

    /// Changing the anchor or the pivot keeps the anchored position.
    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor newAnchor);
    Vec2 Pivot() const { return pivot; }

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;

    /// Where the object's anchor would lie under that parent, which its anchored position is measured from there: for
    /// an object lifted out of its parent for a while that keeps to its place there, which moves with the parent's
    /// rectangle.
    Vec2 AnchorPointUnder(const Object& parent) const;

protected:
    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void OnParentChanged(Keep keep) override;

private:
    friend struct Registration<RectTransform>;

    Vec2 AnchorPointIn(const Rect& outer) const;
    Rect ParentRect() const;
    Vec2 Stretch() const;
    Vec2 CurrentAnchorPoint() const;
    void FollowAnchor();
    static void LayOutChildren(const Object& parent);

    Vec2 size{0};  // on top of what the anchor spans
    Anchor anchor;
    Vec2 pivot{0.5f};

    // Where the anchor lay in the parent's space when the object was last placed. It starts at zero, which makes the
    // position that content gives an anchored one.
    Vec2 anchorPoint{0};
};

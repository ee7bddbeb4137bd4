#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// A camera that looks along its object's forward axis and fills the screen.
///
/// Screen points are pixels and viewport points fractions, both from the bottom left; their z is the depth in front of
/// the camera. The conversions work on a hidden or disabled camera too.
class Camera : public Component {
public:
    float fieldOfView = 60;    // vertical, in degrees
    float parallelHeight = 0;  // above 0: no perspective, and a view that many units high
    float nearClip = 1;
    float farClip = 1000;
    float depth = 0;  // cameras with a greater depth draw later, over the others
    LayerMask cullingMask = LayerMask::All();
    Color background{0, 0, 0, 0};  // transparent: what earlier cameras drew stays

    Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    ~Camera() override;

    /// The first shown and enabled camera tagged "MainCamera"; may be empty.
    static Ref<Camera> Main();

    /// The shown and enabled cameras, in drawing order.
    static std::vector<Camera*> Active();

    float Aspect() const;

    /// The width and height of what it sees that far ahead.
    Vec2 ViewSizeAt(float distance) const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;

    /// From the near clip plane through that pixel.
    Ray ScreenPointToRay(Vec2 point) const;

    /// What it sees in a picture of that many pixels.
    View GetView(Vec2 size) const;
};

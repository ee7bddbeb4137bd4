#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// Samples quadratic Bezier curves.
class MyBezier {
public:
    using ControlPoints = std::array<Vec3, 3>;

    /// Eleven points, from the first control point to the last.
    static List<Vec3> GetBezier(const ControlPoints& controlPoints);

    /// The quadratic curve, despite the name.
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
};

/// The base of movers that send an object along an arc at a steady speed.
class BezierPathBase : public Component {
public:
    List<Ref<Object>> pathPointTFs;  // two or three control points
    float speed = 0;                 // units a second
    Ease ease = Ease::Linear;

    MyBezier::ControlPoints threePoints;
    List<Vec3> realPoints;

    /// With two points, the middle one lies half-way.
    static MyBezier::ControlPoints GetThreePoint(const List<Ref<Object>>& points);

    /// Along realPoints. The caller owns the completion.
    Tween SetPathMove(Ref<Object> moveTF) const;

protected:
    /// Fills threePoints and realPoints from where the control points are now.
    void SampleCurve();
};

/// The arc along which a spring throws the tank. It is fixed when the object is created.
class SpringPath : public BezierPathBase {
public:
    bool isReadyStart = false;

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override { SampleCurve(); }
};

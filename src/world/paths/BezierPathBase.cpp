/*
 * Turns two or three control points into samples of a quadratic curve and tweens an object through
 * them. SampleCurve has to run before SetPathMove, which reads only the stored realPoints; control
 * points that move later have no effect until the curve is sampled again.
 */
#include "world/paths/BezierPathBase.h"

#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"

REGISTER(BezierPathBase, Component, FIELDS(pathPointTFs, speed, ease), STATE(realPoints));
REGISTER(SpringPath, BezierPathBase, FIELDS(isReadyStart));

List<Vec3> MyBezier::GetBezier(const ControlPoints& controlPoints) {
    constexpr int kSteps = 10;
    const auto& [start, middle, end] = controlPoints;
    List<Vec3> points;
    for (int step = 0; step <= kSteps; ++step) {
        // The cast keeps the division in floats; in integers t would stay 0 until the last step.
        points.Add(CalculateCubicBezierPoint(static_cast<float>(step) / kSteps, start, middle, end));
    }
    return points;
}

Vec3 MyBezier::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    // With heights 0, 10 and 0, t = 0.5 gives 0.5 * 10 = 5: the middle point pulls the curve
    // without lying on it.
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

MyBezier::ControlPoints BezierPathBase::GetThreePoint(const List<Ref<Object>>& points) {
    const Vec3 first = points[0]->Position();
    const Vec3 second = points[1]->Position();
    if (points.Count() == 2) {
        // A half-way middle makes the curve a straight line with evenly spaced samples.
        return {first, (first + second) / 2.0f, second};
    }
    return {first, second, points[2]->Position()};
}

void BezierPathBase::SampleCurve() {
    threePoints = GetThreePoint(pathPointTFs);
    realPoints = MyBezier::GetBezier(threePoints);
}

Tween BezierPathBase::SetPathMove(Ref<Object> moveTF) const {
    WDebug::WLog("玩家贝塞尔曲线移动");
    return Tween::Path(moveTF, realPoints, speed, {.type = PathType::CatmullRom}).SetSpeedBased().SetEase(ease);
}

void SpringPath::OnLoaded(const Json& source) {
    // GetThreePoint reads points[1] without a test when OnCreate samples the curve, so two points
    // are the least.
    if (pathPointTFs.Count() < 2 || speed <= 0) {
        source.Fail("needs two or three points and a speed");
    }
}

#pragma once

#include <array>
#include <functional>

#include "engine/scene/Component.h"

class Camera;

/// The corners of a camera's view at some depth: upper left, upper right, lower left, lower right.
using ViewCorners = std::array<Vec3, 4>;

/// The game's clock, its delayed actions and its tests against the camera's view.
class Tool {
public:
    static constexpr float angleToRadianConstant = 0.017453292f;

    // The engine's clocks as ToolUpdate last saw them.
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float frameCount = 0;
    static inline float time = 0;
    static inline float unscaledTime = 0;
    static inline float timeScale = 0;

    /// Runs an action later, as a routine of `m`. With no delay that is the next frame in game time, and at once in
    /// real time.
    static RoutineHandle SetCoroutine(Component& m, std::function<void()> action, float delayTime,
                                      bool isIgnoreTimeScale = false);
    static RoutineHandle SetCoroutine(Component& m, Routine routine);
    static Routine StartDelay(std::function<void()> action, float delayTime, bool isIgnoreTimeScale);

    /// Four points at the origin if there is no camera.
    static ViewCorners GetCorners(Ref<Camera> thisCamera, float distance);

    /// Whether the target's y and z lie in the main camera's view at that depth.
    static bool CheckInCamera(const Object& target, float distance);

    /// The same with the margins of Data::ObjOutCameraRectV4.
    static bool CheckInCameraRect(const Object& target, float disCamera);

    /// True when the point is INSIDE the view along the level's axis, widened by `distance`.
    static bool CheckIsOutOfCamera(Vec3 target, float distance);

    static void SetPositionX(Object& t, float newValue) { t.SetPosition(WithX(t.Position(), newValue)); }
    static void SetPositionY(Object& t, float newValue) { t.SetPosition(WithY(t.Position(), newValue)); }
    static void SetPositionZ(Object& t, float newValue) { t.SetPosition(WithZ(t.Position(), newValue)); }
    static void SetLocalPositionX(Object& t, float newValue) { t.SetLocalPosition(WithX(t.LocalPosition(), newValue)); }
    static void SetLocalPositionY(Object& t, float newValue) { t.SetLocalPosition(WithY(t.LocalPosition(), newValue)); }
    static void SetLocalPositionZ(Object& t, float newValue) { t.SetLocalPosition(WithZ(t.LocalPosition(), newValue)); }

    /// The gap between two round bodies.
    static float GetDistanceDisBody(Vec3 targetV3, Vec3 selfV3, float targetBodyRadius, float selfBodyRadius = 0);

    static float GetAngleToRadian(float angle) { return angle * angleToRadianConstant; }
    static float GetRadianToAngle(float radian) { return radian / angleToRadianConstant; }

    /// Width over height.
    static float GetScreen();

    /// The height or the width in pixels.
    static int GetScreen(bool isHeight);

    static int GetAddRandom(int num);

    /// Logs how long an action takes when it is run many times.
    static void SetCheckEfficiency(const std::function<void()>& action, int Num = 100000);

    /// A point of the Catmull-Rom spline that runs from the second control point (t = 0) to the last but one.
    static Vec3 GetPointOnCurve(const List<Vec3>& gizmoPoints, float t);
};

/*
 * Holds the clock that game code reads, along with helpers for delays, distances, random numbers
 * and curves. ToolUpdate copies the engine's times into Tool's static fields. Delays in real time
 * are measured against that copy, so they run out only while a ToolUpdate is refreshing it.
 */
#include "framework/base/Tool.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"

RECORD(Tool, STATE(deltaTime, unscaledDeltaTime, frameCount, time, unscaledTime, timeScale));

/// Refreshes Tool's clock. Without one running, every actor stands still.
class ToolUpdate : public Component {
    void Update() override {
        Tool::deltaTime = Time::Delta();
        Tool::unscaledDeltaTime = Time::RealDelta();
        Tool::frameCount = static_cast<float>(Time::FrameCount());
        Tool::time = Time::Now();
        Tool::unscaledTime = Time::RealNow();
        Tool::timeScale = Time::Scale();
    }
};

REGISTER(ToolUpdate, Component);

RoutineHandle Tool::SetCoroutine(Component& m, std::function<void()> action, float delayTime, bool isIgnoreTimeScale) {
    return m.Run(StartDelay(std::move(action), delayTime, isIgnoreTimeScale));
}

RoutineHandle Tool::SetCoroutine(Component& m, Routine routine) {
    return m.Run(std::move(routine));
}

Routine Tool::StartDelay(std::function<void()> action, float delayTime, bool isIgnoreTimeScale) {
    if (isIgnoreTimeScale) {
        // The end is fixed once, on the copied clock: with unscaledTime at 10 and a delay of 2,
        // the loop waits until the copy reads 12. A delay of zero or less skips the loop.
        const float end = unscaledTime + delayTime;
        while (unscaledTime < end) {
            co_await NextFrame();
        }
    } else {
        co_await Seconds(delayTime);
    }
    if (action) {
        action();
    }
}

// Negative when the bodies overlap: centres 5 apart with radii 2 and 4 give -1.
float Tool::GetDistanceDisBody(Vec3 targetV3, Vec3 selfV3, float targetBodyRadius, float selfBodyRadius) {
    return Distance(targetV3, selfV3) - targetBodyRadius - selfBodyRadius;
}

float Tool::GetScreen() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

int Tool::GetScreen(bool isHeight) {
    return isHeight ? Screen::Height() : Screen::Width();
}

int Tool::GetAddRandom(int num) {
    // Below 2 the result is 1, with no random part.
    return num < 2 ? 1 : num + Random::Int(0, 10);
}

void Tool::SetCheckEfficiency(const std::function<void()>& action, int Num) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Num; ++i) {
        action();
    }
    const std::chrono::duration<float> taken = std::chrono::steady_clock::now() - start;
    // The figure is the total for all runs in seconds, not the time of one.
    Log::Info("效率检测{}", taken.count());
}

// Needs at least four points and a t from 0 to 1. Six points make 3 sections, so t = 0.5 gives
// 1.5: index 1 and u = 0.5, halfway along the piece between points 2 and 3, counted from 0. At t =
// 1 the index is held at 2 and u becomes 1, which lands exactly on point 4.
Vec3 Tool::GetPointOnCurve(const List<Vec3>& gizmoPoints, float t) {
    const int sections = gizmoPoints.Count() - 3;
    const int index = std::min(ToInt(std::floor(t * sections)), sections - 1);
    const float u = t * sections - index;
    const Vec3 a = gizmoPoints[index];
    const Vec3 b = gizmoPoints[index + 1];
    const Vec3 c = gizmoPoints[index + 2];
    const Vec3 d = gizmoPoints[index + 3];
    const Vec3 cubic = -a + 3.0f * b - 3.0f * c + d;
    const Vec3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
    return 0.5f * (((cubic * u + square) * u + (c - a)) * u + 2.0f * b);
}

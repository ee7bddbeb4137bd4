/*
 * Keeps all clocks in one struct, where time advances only through BeginFrame. Each frame adds its
 * game time to a debt, which NextFixedStep pays off one step at a time. It is to be called after
 * BeginFrame until it returns false, as that last call also makes Delta mean the frame again.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Time {
namespace {

/// Lets a frame that is one step long, up to rounding, have its step.
constexpr double kRounding = 1e-7;

struct Clocks {
    // The sums are doubles because a float that has grown large would lose the small frame times
    // added to it.
    double now = 0;
    double realNow = 0;
    double owedToFixedSteps = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    float runningStep = 0;  // 0 outside a fixed step
    int frameCount = 0;
    int targetFrameRate = kFrameRate;
};

Clocks clocks;

}  // namespace

float Now() {
    return static_cast<float>(clocks.now);
}

float Delta() {
    return InFixedStep() ? clocks.runningStep : clocks.delta;
}

float RealNow() {
    return static_cast<float>(clocks.realNow);
}

float RealDelta() {
    return clocks.realDelta;
}

double PreciseNow() {
    return clocks.now;
}

double PreciseRealNow() {
    return clocks.realNow;
}

int FrameCount() {
    return clocks.frameCount;
}

float Scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    clocks.scale = std::max(0.0f, scale);
}

float FixedStep() {
    return clocks.fixedStep;
}

void SetFixedStep(float seconds) {
    // The lower limit keeps the step above zero, as it is a divisor and must shrink the debt.
    clocks.fixedStep = std::max(kShortestFixedStep, seconds);
}

bool InFixedStep() {
    return clocks.runningStep > 0;
}

int TargetFrameRate() {
    return clocks.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    clocks.targetFrameRate = std::max(1, framesPerSecond);
}

void Reset() {
    clocks = {};
}

void BeginFrame(float realSeconds) {
    ++clocks.frameCount;
    clocks.realDelta = std::max(0.0f, realSeconds);
    clocks.realNow += clocks.realDelta;
    // The cap comes before the scale: a frame of 0.5 seconds at scale 2 gives 0.2. Real time is
    // not capped.
    clocks.delta = std::min(clocks.realDelta, kLongestFrame) * clocks.scale;
    clocks.now += clocks.delta;
    clocks.owedToFixedSteps += clocks.delta;
}

bool NextFixedStep() {
    // The first test stops steps at scale 0 even if a shortened step makes old debt due.
    const bool isDue = clocks.delta > 0 && clocks.owedToFixedSteps + kRounding >= clocks.fixedStep;
    clocks.runningStep = isDue ? clocks.fixedStep : 0;
    // With 0.05 owed and steps of 0.02, two steps run and 0.01 stays for later frames, a remainder
    // of 0.5.
    clocks.owedToFixedSteps -= clocks.runningStep;
    return isDue;
}

float FixedStepRemainder() {
    // The debt can fall just below zero through kRounding, or exceed a step while time stands
    // still.
    return std::clamp(static_cast<float>(clocks.owedToFixedSteps / clocks.fixedStep), 0.0f, 1.0f);
}

}  // namespace Time

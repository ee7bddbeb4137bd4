#pragma once

/// The frame clocks, in seconds since the start. They advance only with frames, so a run can be repeated exactly.
namespace Time {

/// No frame counts for more game time than this, so the game never races to catch up.
inline constexpr float kLongestFrame = 0.1f;
inline constexpr float kShortestFixedStep = 0.001f;

/// Game time, which follows the time scale. Inside a fixed step, Delta is the step's length.
float Now();
float Delta();

/// Real time, which ignores the time scale.
float RealNow();
float RealDelta();

/// The same clocks at a precision that lasts for days.
double PreciseNow();
double PreciseRealNow();

int FrameCount();

/// A new scale applies from the next frame. At 0, frames go on with a Delta of 0 and fixed steps stop.
float Scale();
void SetScale(float scale);

float FixedStep();
void SetFixedStep(float seconds);
bool InFixedStep();

/// The frames a second that the game is made for, and that its clocks are stepped by where no real time passes.
inline constexpr int kFrameRate = 45;

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the engine's frame:

void Reset();
void BeginFrame(float realSeconds);

/// Ends the running fixed step and begins the next one, if this frame still owes one.
bool NextFixedStep();

/// Game time that the fixed steps have not covered yet, as a share of one step.
float FixedStepRemainder();

}  // namespace Time

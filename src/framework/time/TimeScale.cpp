/*
 * Counts the open pauses and keeps the engine's time scale at 0 until the last is released.
 */
#include "framework/time/TimeScale.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"

RECORD(TimeScale, STATE(pauseNum, normalTimeScale), CALLS(SetPause, GetCurIsPause, SetNormalTimeScale),
       CALL_AS("Scale", [] { return Time::Scale(); }));

// A release with no pause open is ignored, so the count never falls below 0.
void TimeScale::SetPause(bool isPause) {
    if (isPause) {
        ++pauseNum;
        Time::SetScale(0);
    } else if (pauseNum > 0 && --pauseNum == 0) {
        Time::SetScale(normalTimeScale);
    }
}

void TimeScale::SetNormalTimeScale(float timeScale) {
    normalTimeScale = timeScale;
    // During a pause the speed is only stored; the last release applies it.
    if (pauseNum == 0) {
        Time::SetScale(timeScale);
    }
}

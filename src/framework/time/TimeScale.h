#pragma once

#include "engine/reflect/Registration.h"

/// The counted pause: the game runs again only when everyone who asked for a pause has released it.
class TimeScale {
public:
    static void SetPause(bool isPause);
    static bool GetCurIsPause() { return pauseNum != 0; }

    /// The speed of the game while it is not paused.
    static void SetNormalTimeScale(float timeScale);

private:
    friend Registration<TimeScale>;

    static inline int pauseNum = 0;
    static inline float normalTimeScale = 1;
};

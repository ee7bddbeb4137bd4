#pragma once

/// The shape of a motion between two values.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    OutBack,
    OutBounce,
};

/// The progress of the motion at time t, which is clamped to [0, 1]. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

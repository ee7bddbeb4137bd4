/*
 * Maps progress in time to the progress of a motion, both 0 at the start and 1 at the end; Eased
 * settles the ends itself and picks a formula for what lies between.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"
#include "engine/reflect/Register.h"

ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutBounce);

namespace {

float OutBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // ten per cent beyond the end
    const float left = t - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

/// A fall and three ever smaller hops, all arcs of one parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    // Each arc is at 1 where x is the square root of `height` away from `peakAt`: 1.5 ± 0.5 gives
    // 1 and 2, the limits tested below, so the arcs join.
    const auto hop = [x](float peakAt, float height) { return (x - peakAt) * (x - peakAt) + 1 - height; };
    if (x < 1) {
        return hop(0, 1);
    }
    if (x < 2) {
        return hop(1.5f, 1.0f / 4);
    }
    return x < 2.5f ? hop(2.25f, 1.0f / 16) : hop(2.625f, 1.0f / 64);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends return here so that rounding in the formulas cannot move them off 0 and 1.
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

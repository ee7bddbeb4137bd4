/*
 * Tells from input and elapsed time which frames to draw, by counting the quiet seconds and the
 * frames left out since the last one drawn.
 */
#include "engine/render/DrawingPace.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Input.h"

bool DrawingPace::HasInput(Vec2& pointer) {
    const bool moved = Input::MousePosition() != std::exchange(pointer, Input::MousePosition());
    bool keyChanged = false;
    for (int key = 0; key < static_cast<int>(Key::Count); key++) {
        keyChanged =
            keyChanged || Input::KeyPressed(static_cast<Key>(key)) || Input::KeyReleased(static_cast<Key>(key));
    }
    const auto touchChanged = [](const Touch& touch) {
        return touch.pressed || touch.released || touch.delta != Vec2(0);
    };
    return moved || keyChanged || Input::MousePressed() || Input::MouseReleased() ||
           std::ranges::any_of(Input::Touches(), touchChanged) || Input::MouseWheel() != 0 ||
           !Input::TypedText().empty();
}

bool DrawingPace::IsDrawn(const Moment& moment, float seconds) {
    const bool mayRest = moment.isSoftware && moment.isMenu && !moment.hasInput && !moment.isMoviePlaying;
    // One busy frame sets this to 0, which makes the stride 1, so that very frame is drawn.
    quietSeconds = mayRest ? quietSeconds + seconds : 0;
    const int stride = quietSeconds < kSettleSeconds ? 1 : moment.isAway ? kAwayStride : kRestingStride;
    // With a stride of 4 this runs 1, 2, 3, 0, and the frame at 0 is drawn.
    framesLeftOut = framesLeftOut + 1 < stride ? framesLeftOut + 1 : 0;
    return framesLeftOut == 0;
}

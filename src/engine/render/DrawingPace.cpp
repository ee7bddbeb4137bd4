#include "engine/render/DrawingPace.h"

bool DrawingPace::IsDrawn(const Moment& moment, float seconds) {
    const bool mayRest = moment.isSoftware && moment.isMenu && !moment.hasInput && !moment.isMoviePlaying;
    quietSeconds = mayRest ? quietSeconds + seconds : 0;
    drewLast = quietSeconds < kSettleSeconds || !drewLast;
    return drewLast;
}

/*
 * Steers the plane by dragging a finger across the screen. In each frame Act picks a goal, turns
 * the way there into a step in world units and moves the finger by as many pixels. The finger's
 * place is kept between frames, and a frame without a Touch lifts it.
 */
#include "playtest/bot/tactics/FlySky.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "flow/fly/FlyShootModel.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"
#include "world/objects/IAttract.h"

bool FlySky::IsSteering() {
    const Data& data = *Data::self;
    const FlyShootModel* mode = FlyShootModel::self.Pointer();
    const FollowC* plane = FollowC::self.Pointer();
    return data.beFlyModel && !data.isGameWin && mode && mode->curFlyModelState == FlyModelState::Fly_Run && plane &&
           !plane->isDead && plane->BeControlMove && CameraMgr::self;
}

Tactic::Turn FlySky::Act(Hands& hands) {
    if (!IsSteering()) {
        finger.reset();
        // During the flight, but while the plane cannot be steered, the turn is kept so that later
        // tactics stay out.
        return Data::self->beFlyModel ? Turn::Keep : Turn::Pass;
    }
    const FollowC& plane = *FollowC::self;
    const Vec3 place = plane.Owner().Position();
    const Vec3 toGoal = Goal(plane, *FlyShootModel::self) - place;
    // The camera looks along x, so z runs across the screen and y up it.
    const Vec2 want{toGoal.z, toGoal.y};
    if (Length(want) < kNear) {
        finger.reset();
        return Turn::Keep;
    }
    if (finger && IsNearEdge(*finger)) {
        finger.reset();  // lets go for a frame, so that coming back to the middle is no drag
        return Turn::Keep;
    }
    if (!finger) {
        // The first touch only puts the finger down, and dragging starts in the next frame.
        finger = Screen::Size() / 2.0f;
        hands.Touch(*finger);
        return Turn::Keep;
    }
    // Limits the pace without overshooting: with 0.2 units left and a limit of 0.5, the step is
    // 0.2.
    const Vec2 step = Normalized(want) * std::min(Length(want), stepPerFrame);
    *finger += step * PixelsPerUnit(plane);
    hands.Touch(*finger);
    return Turn::Keep;
}

Vec3 FlySky::Goal(const FollowC& plane, const FlyShootModel& mode) {
    const Vec3 place = plane.Owner().Position();
    const Vec3 home = mode.targetPos->Position();
    std::optional<Vec3> best;
    const auto consider = [&](Vec3 point) {
        // Takes the nearest point, leaving out those 2 units or more behind the plane.
        if (point.z > place.z - 2 && (!best || Length(point - place) < Length(*best - place))) {
            best = point;
        }
    };
    for (const Ref<IAttract>& pickup : Data::self->attracts) {
        if (pickup) {
            consider(pickup->GetPos());
        }
    }
    // Any pickup in reach of `consider` goes before every enemy, however close.
    if (best) {
        return *best;
    }
    for (const Ref<Biont>& flier : Data::self->curSkyEnemyBionts) {
        if (flier && !flier->isDead) {
            consider(flier->bodyCenterV3);
        }
    }
    // The smaller z keeps the goal from lying further ahead than home.
    if (best) {
        // Level with it, and far enough back to shoot it before it arrives.
        return {place.x, best->y, std::min(home.z, best->z - kShootingRange)};
    }
    return home;
}

// Taken at the plane's own depth, as the view widens with distance: if 10 units fill a height of
// 540 pixels there, one unit is 54 pixels.
float FlySky::PixelsPerUnit(const FollowC& plane) {
    const Camera& camera = *CameraMgr::self->thisCamera;
    const float depth = std::abs(camera.Owner().Position().x - plane.Owner().Position().x);
    return static_cast<float>(Screen::Height()) / camera.ViewSizeAt(depth).y;
}

bool FlySky::IsNearEdge(Vec2 pixel) {
    const Vec2 size = Screen::Size();
    const Vec2 low = size * kMargin;
    const Vec2 high = size * (1 - kMargin);
    return pixel.x < low.x || pixel.y < low.y || pixel.x > high.x || pixel.y > high.y;
}

namespace {

const Tactic::Entry<FlySky> kEntry(Tactic::Rank::Flight, "fly in the sky");

}  // namespace

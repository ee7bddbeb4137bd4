/*
 * Copies the points' positions at the time of the call and tweens the object through them at an
 * even pace. pathPointTFs must not be empty, since the first point is read untested.
 */
#include "world/paths/PathBase.h"

#include "engine/reflect/Register.h"

REGISTER(PathBase, Component, FIELDS(pathPointTFs, isClosePath, pathType, duation));

Tween PathBase::SetPathMove(Ref<Object> moveTF) const {
    List<Vec3> pathPoints;
    for (const Ref<Object>& point : pathPointTFs) {
        pathPoints.Add(point->Position());
    }
    moveTF->SetPosition(pathPoints[0]);
    return Tween::Path(moveTF, pathPoints, duation, {.type = pathType, .closed = isClosePath}).SetEase(Ease::Linear);
}

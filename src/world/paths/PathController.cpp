/*
 * Gathers the way-points under SplineRoot once, at creation, and on SetStartPathMove hands their
 * positions, rotations and times to the PathInterpolator, which is then started. SetTargetParent
 * belongs before the start, because the facing flag and the parent are read while the run is set
 * up. Positions are read anew at each start, so way-points that have moved since creation count
 * from where they are then.
 */
#include "world/paths/PathController.h"

#include "engine/reflect/Register.h"
#include "world/paths/PathPointItem.h"

ENUM(StopTimeType, Stop_None, Stop_Time, Stop_AniTime);
REGISTER(PathPointItem, Component,
         FIELDS(stopTimeT, StopTime, BeChangeSpeed, Speed, BeASpeed, ASpeed, ASpeedTime, BeChangeAni, changeAnimaType,
                BeSpecialDialogAni, BeTracker, pathTracker));
REGISTER(PathController, Component,
         FIELDS(SplineRoot, pathEnum, BeMoveTime, Speed, Duration, WrapMode, AutoClose, HideOnExecute),
         STATE(parentTargetTF, mTransforms, BeRotationTargetPath));

namespace {

// A parent before its children, siblings in order; a hidden branch is skipped whole.
void CollectActive(const Object& parent, List<Ref<Object>>& found) {
    for (const Ref<Object>& child : parent.Children()) {
        if (child->IsActive()) {
            found.Add(child);
            CollectActive(*child, found);
        }
    }
}

}  // namespace

void PathController::OnCreate() {
    myTF = Owner();
    mSplineInterp = Get<PathInterpolator>();
    // The list is taken before SplineRoot is hidden, so that hiding cannot affect which points
    // count as active.
    mTransforms = GetTransforms();
    if (HideOnExecute) {
        DisableTransforms();
    }
}

List<Ref<Object>> PathController::GetTransforms() const {
    List<Ref<Object>> found;
    if (SplineRoot) {
        CollectActive(*SplineRoot, found);
    }
    return found;
}

void PathController::DisableTransforms() {
    if (SplineRoot) {
        SplineRoot->Hide();
    }
}

void PathController::SetTargetParent(Ref<Object> parentT, bool beTargerPath) {
    parentTargetTF = parentT;
    BeRotationTargetPath = beTargerPath;
    mSplineInterp->SetTargetParent(parentT);
}

void PathController::SetStartPathMove() {
    FollowSpline();
}

void PathController::FollowSpline() {
    // Without way-points nothing starts, which also keeps trans[0] and the division by the count
    // valid.
    if (!mTransforms.empty()) {
        SetupSplineInterpolator(*mSplineInterp, mTransforms);
    }
}

void PathController::SetupSplineInterpolator(PathInterpolator& interp, const List<Ref<Object>>& trans) {
    interp.Reset();
    interp.SetPathEnum(pathEnum);
    const int count = trans.Count();
    // A closed path has one leg more, from the last point back to the first. With Duration 10 and
    // 5 points a leg takes 10 / 5 = 2 seconds when closed and 10 / 4 = 2.5 when open. An open path
    // needs at least two points, as count - 1 is the divisor.
    const float step = AutoClose ? Duration / static_cast<float>(count) : Duration / static_cast<float>(count - 1);
    Owner().SetPosition(trans[0]->Position());
    for (int i = 0; i < count; ++i) {
        const Ref<Object>& point = trans[i];
        interp.AddPoint(point->Position(), PointRotation(trans, i), step * static_cast<float>(i), {0, 1},
                        point->Get<PathPointItem>());
    }
    if (AutoClose) {
        // The time of the return to the first point: with 5 points and steps of 2 seconds, the
        // last point is at 8 and the loop closes at 10, the whole Duration.
        interp.SetAutoCloseMode(step * static_cast<float>(count));
    }
    interp.StartInterpolation(nullptr, BeRotationTargetPath, WrapMode, BeMoveTime, Speed, parentTargetTF);
}

// When the flier turns with the path, each point looks towards the next one and keeps its own up
// direction. The last point of a closed path looks at the first; on an open path it has no
// successor and keeps its own rotation.
Quat PathController::PointRotation(const List<Ref<Object>>& trans, int index) const {
    const Object& point = *trans[index];
    if (!BeRotationTargetPath) {
        return point.Rotation();
    }
    const bool last = index == trans.Count() - 1;
    if (last && !AutoClose) {
        return point.Rotation();
    }
    const Object& next = last ? *trans[0] : *trans[index + 1];
    return LookRotation(next.Position() - point.Position(), point.Up());
}

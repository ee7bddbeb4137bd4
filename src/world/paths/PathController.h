#pragma once

#include "world/paths/PathInterpolator.h"

/// A pooled sky path: it reads its way-points once and runs its object along them for whoever follows it.
class PathController : public Component {
public:
    Ref<Object> SplineRoot;  // the way-points are its descendants
    PathEnum pathEnum = PathEnum::Path_Line;
    Ref<Object> myTF;
    bool BeMoveTime = false;  // the whole path takes Duration; else it moves at Speed
    float Speed = 5;
    float Duration = 10;
    eWrapMode WrapMode = eWrapMode::ONCE;
    bool AutoClose = true;
    bool HideOnExecute = true;
    Ref<Object> parentTargetTF;
    Ref<PathInterpolator> mSplineInterp;
    List<Ref<Object>> mTransforms;
    bool BeRotationTargetPath = false;

    void SetTargetParent(Ref<Object> parentT, bool beTargerPath);
    void SetStartPathMove();
    void SetStop(bool stop) { mSplineInterp->SetStop(stop); }
    void SetOnEndCallback(OnEndCallback back) { mSplineInterp->SetOnEndCallback(std::move(back)); }
    void SetOnPointCallBack(OnPointCallback back) { mSplineInterp->SetOnPointCallBack(std::move(back)); }
    List<Ref<Object>> GetTransforms() const;
    void DisableTransforms();
    void SetupSplineInterpolator(PathInterpolator& interp, const List<Ref<Object>>& trans);

private:
    void OnCreate() override;
    void FollowSpline();
    Quat PointRotation(const List<Ref<Object>>& trans, int index) const;
};

#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Biont;
class PathPointItem;

enum class PathEnum { Path_Line, Path_Curve };
enum class eWrapMode { ONCE, LOOP };
enum class PathState { ST_Stop, ST_Reset, ST_ASpeed, ST_Once, ST_Loop };
enum class eEndPointsMode { AUTO, EXPLICIT, AUTOCLOSED };

using OnEndCallback = std::function<void()>;
using OnPointCallback = std::function<void(PathPointItem& pointI)>;

/// One way-point as the interpolator sees it.
struct SplineNode {
    Vec3 Point;
    Quat Rot = kNoRotation;
    float Time = 0;  // seconds from the start
    Vec2 EaseIO;     // k1, k2
    Ref<PathPointItem> pointItem;
};

/// Moves its object along a chain of nodes, straight or on a Catmull-Rom curve, in a set time or at a speed.
class PathInterpolator : public Component {
public:
    eEndPointsMode mEndPointsMode = eEndPointsMode::AUTO;
    std::vector<SplineNode> mNodes;
    PathEnum pathEnum = PathEnum::Path_Line;
    Ref<Biont> parentBiont;  // whose state a stop may wait on
    float Speed = 0;
    bool mRotations = false;
    bool mMoveTime = false;
    float ASpeed = 0;
    float ASpeedTime = 0;  // -1 accelerates for good
    bool BeSetStop = false;
    float StopTime = 0;  // -1 stops for good
    bool BeStopOnAniTime = false;
    int StopOnAniIndex = 0;
    PathState curPathState = PathState::ST_Reset;
    float mCurrentTime = 0;
    int mCurrentIdx = 1;
    float moveRat = 0;

    void Reset();
    void SetPathEnum(PathEnum path) { pathEnum = path; }
    void AddPoint(Vec3 pos, Quat quat, float timeInSeconds, Vec2 easeInOut, Ref<PathPointItem> pointItem = nullptr);
    void SetAutoCloseMode(float joiningPointTime);
    void StartInterpolation(OnEndCallback endCallback, bool bRotations, eWrapMode mode, bool bMoveTime, float bSpeed,
                            Ref<Object> parentTF);
    void SetTargetParent(Ref<Object> parentTF);
    void SetStop(bool stop) { BeSetStop = stop; }
    void SetOnEndCallback(OnEndCallback back) { mOnEndCallback = std::move(back); }
    void SetOnPointCallBack(OnPointCallback back) { onPointCallBack = std::move(back); }

    Vec3 GetHermiteAtTime(float timeParam) const;
    Vec3 GetInternalPos(int index, float param) const;

    /// The eased share of a segment. With (0, 1) it is t below 1, and 0/0 from 1 on.
    static float Ease(float t, float k1, float k2);

    /// Spherical quadrangle blend of the rotations of nodes index - 1 .. index + 2.
    Quat GetSquad(int index, float t) const;

private:
    OnEndCallback mOnEndCallback;
    OnPointCallback onPointCallBack;

    void Update() override;
    void TimeStep();
    void SpeedStep();
    bool LineStep(float distance, float& param);
    bool CurveStep(float distance, float& param);
    void SetupQuaternions();
    void SetupEndPoints();
    float GetSpeed();
    bool IsHeld() const { return StopTime == -1 || BeStopOnAniTime; }
    bool CheckCurrentEnd();
    void CheckPointItem(int index);
    void Turn(float param);
    Vec3 GetHermiteLine(int index, float t) const;
    Vec3 GetHermiteInternal(int index, float t) const;
};

#pragma once

#include "engine/scene/Component.h"

enum class WalkPathType { 曲线, 直线 };

/// The direction in which a curve goes on past its end.
enum class SyncAxis { X正轴, X负轴, Y正轴, Y负轴, Z正轴, Z负轴, 无 };

/// A place on a path from which a walker goes at another speed.
struct SpeedSplit {
    Ref<Object> splitPoint;
    int splitIndex = 0;  // into pointPath
    float splitSpeed = 0;
};

/// A way through the level for walkers: its points as they are, or a Bezier curve that has them as control points.
class WalkPathControl : public Component {
public:
    WalkPathType walkPathType = WalkPathType::曲线;
    int pathPrecision = 10;  // the samples of a curve
    SyncAxis syncAxis = SyncAxis::无;
    List<Ref<Object>> pathPointList;  // the object's children, unless content lists others
    List<SpeedSplit> speedSplitPoint;

    List<Vec3> pointPath;  // in the world; empty until the object starts

    void InitBeiSaiEr();

    /// The samples stop one step short of the last control point.
    List<Vec3> GetBeiSaiErPoint(const List<Vec3>& pointList, int precision) const;

    /// The row of Pascal's triangle that has `num` entries.
    static List<int> GetYangHui(int num);

    /// The path with one more point along syncAxis.
    List<Vec3> SetPatnPoint(List<Vec3> poinPath) const;

    /// The first index from `curIndex` on whose point is at least `speed` from that one; `curIndex` if there is none.
    int GetChangeDirectionPoint(int curIndex, float speed) const;

    /// The same from the start, but 1 if there is none.
    int GetChangeDirectionPoint(float speed) const;

    float GetSplitSpeed(int curIndex) const;

    /// Skips the points that a target going toward -x has already passed.
    int GetNextPosX(const Object& targetT, int curIndex) const;

private:
    void OnLoaded(const Json& source) override;
    void Start() override { InitBeiSaiEr(); }

    int FirstIndexAtDistance(int from, float distance, int fallback) const;
};

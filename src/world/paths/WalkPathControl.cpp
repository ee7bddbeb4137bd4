/*
 * Turns a list of placed objects into the positions that walkers follow, and answers questions
 * about them by index. Loading fills in and checks the list, Start builds pointPath from it once,
 * and the lookups read that stored copy, so objects moved later do not change the path until
 * InitBeiSaiEr runs again. A curve is sampled from Bernstein weights and may get an extra point
 * along syncAxis; a straight path takes the positions as they are.
 */
#include "world/paths/WalkPathControl.h"

#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"

ENUM(WalkPathType, 曲线, 直线);
ENUM(SyncAxis, X正轴, X负轴, Y正轴, Y负轴, Z正轴, Z负轴, 无);
RECORD(SpeedSplit, FIELDS(splitPoint, splitIndex, splitSpeed));
REGISTER(WalkPathControl, Component, FIELDS(walkPathType, pathPrecision, syncAxis, pathPointList, speedSplitPoint),
         STATE(pointPath));

namespace {

constexpr int kFewestPoints = 3;
constexpr float kExtension = 10;

Vec3 DirectionOf(SyncAxis axis) {
    // Indexed by the enum's value, so the order must match SyncAxis, with the zero vector for 无
    // last.
    const List<Vec3> directions{kRight, -kRight, kUp, -kUp, kForward, -kForward, kZero};
    return directions[static_cast<int>(axis)];
}

}  // namespace

void WalkPathControl::OnLoaded(const Json& source) {
    if (pathPointList.empty()) {
        pathPointList = Owner().Children();
    }
    if (pathPointList.Count() < kFewestPoints) {
        source.Fail("a walk path needs at least three points");
    }
    if (pathPrecision < 1) {
        source.Fail("pathPrecision must be at least 1");
    }
    if (!speedSplitPoint.empty() && speedSplitPoint.Count() != 2) {
        source.Fail("speedSplitPoint needs two entries, or none");
    }
}

void WalkPathControl::InitBeiSaiEr() {
    if (pathPointList.Count() < kFewestPoints) {
        return;
    }
    List<Vec3> positions;
    for (const Ref<Object>& point : pathPointList) {
        positions.Add(point->Position());
    }
    pointPath = walkPathType == WalkPathType::直线 ? positions : GetBeiSaiErPoint(positions, pathPrecision);
}

List<Vec3> WalkPathControl::GetBeiSaiErPoint(const List<Vec3>& pointList, int precision) const {
    const int degree = pointList.Count() - 1;
    const List<int> coefficients = GetYangHui(pointList.Count());
    List<Vec3> samples;
    for (int step = 0; step < precision; ++step) {
        // Precision 10 gives t = 0, 0.1 .. 0.9. At t = 0 std::pow(0, 0) is 1, so the first sample
        // is the first control point.
        const float t = static_cast<float>(step) / static_cast<float>(precision);
        Vec3 sample = kZero;
        for (int j = 0; j <= degree; ++j) {
            sample += pointList[j] * static_cast<float>(coefficients[j] * std::pow(1 - t, degree - j) * std::pow(t, j));
        }
        samples.Add(sample);
    }
    return syncAxis == SyncAxis::无 ? samples : SetPatnPoint(samples);
}

List<int> WalkPathControl::GetYangHui(int num) {
    List<int> row{1};
    for (int k = 1; k < num; ++k) {
        // Multiplying before dividing keeps the integers exact: num = 4 gives 1, 3, 3 * 2 / 2 = 3,
        // 3 * 1 / 3 = 1.
        row.Add(row.Last() * (num - k) / k);
    }
    return row;
}

List<Vec3> WalkPathControl::SetPatnPoint(List<Vec3> poinPath) const {
    poinPath.Add(poinPath.Last() + DirectionOf(syncAxis) * kExtension);
    return poinPath;
}

int WalkPathControl::FirstIndexAtDistance(int from, float distance, int fallback) const {
    for (int index = from; index < pointPath.Count(); ++index) {
        // Measured straight from the point at `from`, not along the path.
        if (Distance(pointPath[index], pointPath[from]) >= distance) {
            return index;
        }
    }
    return fallback;
}

int WalkPathControl::GetChangeDirectionPoint(int curIndex, float speed) const {
    return FirstIndexAtDistance(curIndex, speed, curIndex);
}

int WalkPathControl::GetChangeDirectionPoint(float speed) const {
    return FirstIndexAtDistance(0, speed, 1);
}

float WalkPathControl::GetSplitSpeed(int curIndex) const {
    if (speedSplitPoint.empty()) {
        return 0;
    }
    // The split point itself still has the first speed: with splitIndex 5, index 5 takes entry 0
    // and index 6 takes entry 1. The second entry's own splitIndex is not read.
    return speedSplitPoint[speedSplitPoint[0].splitIndex < curIndex ? 1 : 0].splitSpeed;
}

int WalkPathControl::GetNextPosX(const Object& targetT, int curIndex) const {
    // Compares with the point before curIndex, or with point 0 at the start, and stops at the last
    // index at the latest.
    while (curIndex < pointPath.Count() - 1 && targetT.Position().x < pointPath[std::max(curIndex - 1, 0)].x) {
        WDebug::WLog("超点位置:", curIndex);
        ++curIndex;
    }
    return curIndex;
}

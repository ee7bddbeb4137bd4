/*
 * Moves its owner along a list of nodes, frame by frame, and turns it if asked. Reset opens the
 * list, AddPoint fills it, SetAutoCloseMode may close it into a ring, and StartInterpolation locks
 * it; these last three log an error and change nothing once a path has started. A started list has
 * a helper node at either end, so mCurrentIdx runs from 1 to size - 3 and a segment can read the
 * nodes around it. Update advances by the clock or by distance; both ways ask GetSpeed about stops
 * and call CheckCurrentEnd when a node is reached.
 */
#include "world/paths/PathInterpolator.h"

#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "player/Biont.h"
#include "world/paths/PathPointItem.h"

ENUM(PathEnum, Path_Line, Path_Curve);
ENUM(eWrapMode, ONCE, LOOP);
ENUM(PathState, ST_Stop, ST_Reset, ST_ASpeed, ST_Once, ST_Loop);
ENUM(eEndPointsMode, AUTO, EXPLICIT, AUTOCLOSED);
REGISTER(PathInterpolator, Component,
         STATE(mEndPointsMode, pathEnum, parentBiont, Speed, mRotations, mMoveTime, ASpeed, ASpeedTime, BeSetStop,
               StopTime, BeStopOnAniTime, StopOnAniIndex, curPathState, mCurrentTime, mCurrentIdx, moveRat));

namespace {

// The curve is walked in steps of this much of a segment.
constexpr float kCurveStep = 0.001f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// Logarithm of a unit quaternion: w becomes 0 and the vector part gets the length of half the
// turn. A quarter turn about z (w = z = 0.7071) has angle 0.7854 and sine 0.7071, so z becomes
// 0.7854.
Quat Log(Quat q) {
    const Vec3 v{q.x, q.y, q.z};
    if (std::abs(q.w) < 1) {
        const float angle = std::acos(q.w);
        const float sine = std::sin(angle);
        if (std::abs(sine) > 1e-4f) {
            const Vec3 scaled = v * (angle / sine);
            return {0, scaled.x, scaled.y, scaled.z};
        }
    }
    return {0, v.x, v.y, v.z};
}

Quat Exp(Quat q) {
    const Vec3 v{q.x, q.y, q.z};
    const float angle = Length(v);
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    // Also keeps an angle of 0 from being divided by.
    if (std::abs(sine) > 1e-4f) {
        const Vec3 scaled = v * (sine / angle);
        return {cosine, scaled.x, scaled.y, scaled.z};
    }
    return {cosine, v.x, v.y, v.z};
}

// Along the arc that starts from `from`, whichever way is longer.
Quat SlerpNoInvert(Quat from, Quat to, float t) {
    const float dot = glm::dot(from, to);
    // Nearly equal rotations would divide by a sine close to 0 below, so they are blended
    // linearly. The test also keeps a dot product that rounding pushed above 1 away from acos.
    if (1 - dot <= 1e-5f) {
        return glm::normalize(from * (1 - t) + to * t);
    }
    if (1 + dot <= 1e-5f) {
        const Quat side{from.z, -from.y, from.x, -from.w};
        const float a = std::sin((1 - t) * kHalfPi);
        const float b = std::sin(t * kHalfPi);
        return from * a + side * b;
    }
    const float angle = std::acos(dot);
    const float sine = std::sin(angle);
    return from * (std::sin((1 - t) * angle) / sine) + to * (std::sin(t * angle) / sine);
}

// The conjugate is the inverse only for unit quaternions. In an even turn, such as 0, 30 and 60
// degrees about one axis, the two logarithms cancel and the result is b itself; an uneven one
// shifts it off b.
Quat SquadIntermediate(Quat a, Quat b, Quat c) {
    const Quat inverse = glm::conjugate(b);
    const Quat sum = Log(inverse * a) + Log(inverse * c);
    return b * Exp(sum * -0.25f);
}

}  // namespace

// Speed, pathEnum and both callbacks outlive a reset. The stop and acceleration timers are cleared
// later, by StartInterpolation.
void PathInterpolator::Reset() {
    mNodes.clear();
    mCurrentIdx = 1;
    mCurrentTime = 0;
    mRotations = false;
    mEndPointsMode = eEndPointsMode::AUTO;
    curPathState = PathState::ST_Reset;
    moveRat = 0;
    BeSetStop = false;
}

void PathInterpolator::AddPoint(Vec3 pos, Quat quat, float timeInSeconds, Vec2 easeInOut,
                                Ref<PathPointItem> pointItem) {
    if (curPathState != PathState::ST_Reset) {
        Log::Error("Cannot add points after start");
        return;
    }
    mNodes.push_back({pos, quat, timeInSeconds, easeInOut, pointItem});
}

void PathInterpolator::SetAutoCloseMode(float joiningPointTime) {
    if (curPathState != PathState::ST_Reset) {
        Log::Error("Cannot change mode after start");
        return;
    }
    mEndPointsMode = eEndPointsMode::AUTOCLOSED;
    SplineNode joint = mNodes.front();
    joint.Time = joiningPointTime;
    mNodes.push_back(joint);

    const size_t count = mNodes.size();
    const Vec3 first = mNodes[0].Point;
    const Vec3 towardsSecond = mNodes[1].Point - first;
    const Vec3 backFromLast = mNodes[count - 2].Point - mNodes[count - 1].Point;
    // The helper nodes give both tangents at the joint one direction, Normalized(towardsSecond) -
    // Normalized(backFromLast), each scaled by the length of its own segment. A looping curve
    // therefore passes the joint without a corner.
    SplineNode before = mNodes.front();
    before.Point = first + Normalized(backFromLast) * Length(towardsSecond);
    SplineNode after = mNodes.back();
    after.Point = first + Normalized(towardsSecond) * Length(backFromLast);
    mNodes.insert(mNodes.begin(), before);
    mNodes.push_back(after);
}

void PathInterpolator::StartInterpolation(OnEndCallback endCallback, bool bRotations, eWrapMode mode, bool bMoveTime,
                                          float bSpeed, Ref<Object> parentTF) {
    if (curPathState != PathState::ST_Reset) {
        Log::Error("First reset, add points and then call here");
        return;
    }
    curPathState = mode == eWrapMode::LOOP ? PathState::ST_Loop : PathState::ST_Once;
    mRotations = bRotations;
    mOnEndCallback = std::move(endCallback);
    mMoveTime = bMoveTime;
    Speed = bSpeed;
    ASpeedTime = 0;
    if (parentTF) {
        SetTargetParent(parentTF);
    }
    // The state has already left ST_Reset, so after this refusal a Reset is needed before points
    // can be added again.
    if (mNodes.size() < 2) {
        Log::Error("Invalid number of points");
        mNodes.clear();
        return;
    }
    if (mRotations) {
        // Comes before SetupEndPoints, so that the end copies made there take over the signs
        // chosen here.
        SetupQuaternions();
    }
    SetupEndPoints();
    BeSetStop = false;
    StopTime = 0;
    BeStopOnAniTime = false;
}

void PathInterpolator::SetTargetParent(Ref<Object> parentTF) {
    parentBiont = parentTF ? parentTF->Get<Biont>() : nullptr;
}

void PathInterpolator::SetupQuaternions() {
    for (size_t i = 1; i < mNodes.size(); ++i) {
        // q and -q are the same turn, but SlerpNoInvert does not look for the shorter arc.
        // Flipping a node that points away from its predecessor keeps the turn between them short.
        if (glm::dot(mNodes[i].Rot, mNodes[i - 1].Rot) < 0) {
            mNodes[i].Rot = -mNodes[i].Rot;
        }
    }
}

void PathInterpolator::SetupEndPoints() {
    if (mEndPointsMode == eEndPointsMode::AUTO) {
        // Points A, B become A, A, B, B, the four nodes that Update asks for. The doubled ends
        // make the outer tangents half of the first and last chord.
        mNodes.insert(mNodes.begin(), mNodes.front());
        mNodes.push_back(mNodes.back());
    }
}

void PathInterpolator::Update() {
    const bool running = curPathState == PathState::ST_Once || curPathState == PathState::ST_Loop;
    if (mNodes.size() < 4 || !running) {
        return;
    }
    if (mMoveTime) {
        TimeStep();
    } else {
        SpeedStep();
    }
}

void PathInterpolator::TimeStep() {
    // In this mode the speed is just a switch: 0 freezes the clock, and any other value lets it
    // run at its usual pace.
    if (GetSpeed() == 0) {
        return;
    }
    mCurrentTime += Time::Delta();
    // One node at most is passed in a frame. This has to precede the references below, because
    // CheckCurrentEnd moves mCurrentIdx and may run a callback that replaces mNodes.
    if (mCurrentTime >= mNodes[mCurrentIdx + 1].Time && (CheckCurrentEnd() || IsHeld())) {
        return;
    }
    const SplineNode& from = mNodes[mCurrentIdx];
    const SplineNode& to = mNodes[mCurrentIdx + 1];
    const float param = Ease((mCurrentTime - from.Time) / (to.Time - from.Time), from.EaseIO.x, from.EaseIO.y);
    if (std::isnan(param)) {
        return;  // a frame that passed more than one node: the next frames catch up
    }
    Owner().SetPosition(GetInternalPos(mCurrentIdx, param));
    Turn(param);
}

void PathInterpolator::SpeedStep() {
    const float distance = GetSpeed() * Tool::deltaTime;
    if (distance == 0) {
        return;
    }
    float param = 0;
    const bool goesOn = pathEnum == PathEnum::Path_Curve ? CurveStep(distance, param) : LineStep(distance, param);
    // After false the path has ended and its callback may have started another, so this frame must
    // not turn the owner any more.
    if (goesOn) {
        Turn(param);
    }
}

bool PathInterpolator::LineStep(float distance, float& param) {
    float walked = 0;
    int passed = 0;
    while (true) {
        const Vec3 a = mNodes[mCurrentIdx].Point;
        const Vec3 b = mNodes[mCurrentIdx + 1].Point;
        const Vec3 position = Owner().Position();
        // With a at 0, b at 10, the owner at 8 and 5 to go, next is 13 and moveRat 1.3: the owner
        // is put on b, 2 counts as walked, and the next round covers the other 3 on the following
        // segment.
        const Vec3 next = position + Normalized(b - a) * (distance - walked);
        moveRat = Length(next - a) / Length(b - a);
        // Two coinciding points divide by 0; the infinity or NaN is not below 1 either, so such a
        // segment counts as passed.
        if (moveRat < 1) {
            Owner().SetPosition(next);
            param = moveRat;
            return true;
        }
        const float rest = Length(b - position);
        Owner().SetPosition(b);
        moveRat = 0;
        if (CheckCurrentEnd()) {
            return false;
        }
        if (++passed > static_cast<int>(mNodes.size())) {
            param = moveRat;
            return true;  // once round a loop whose points all coincide: there is no way to go
        }
        walked += rest;
        // IsHeld leaves out a timed stop: the rest of this frame's distance is still walked, and
        // GetSpeed starts to count next frame.
        if (walked >= distance || IsHeld()) {
            param = moveRat;
            return true;
        }
    }
}

bool PathInterpolator::CurveStep(float distance, float& param) {
    float walked = 0;
    int passed = 0;
    while (true) {
        if (moveRat >= 1) {
            moveRat = 0;
            if (CheckCurrentEnd()) {
                return false;
            }
            if (++passed > static_cast<int>(mNodes.size())) {
                return true;  // once round a loop whose points all coincide: there is no way to go
            }
        }
        // The curve has no simple formula for its length, so small steps are added up until the
        // distance is reached. The overshoot is less than one step, and moveRat carries on from
        // there next frame.
        moveRat += kCurveStep;
        const SplineNode& node = mNodes[mCurrentIdx];
        // Easing shapes the turn alone. The position below takes the plain moveRat, since the
        // distance walked already sets the pace.
        param = Ease(moveRat, node.EaseIO.x, node.EaseIO.y);
        const Vec3 before = Owner().Position();
        Owner().SetPosition(GetHermiteInternal(mCurrentIdx, moveRat));
        walked += Length(Owner().Position() - before);
        if (walked >= distance || IsHeld()) {
            return true;
        }
    }
}

// Counts down the stop and acceleration timers as it answers, so it must be called once a frame.
float PathInterpolator::GetSpeed() {
    if (BeSetStop || StopTime == -1) {
        return 0;
    }
    bool timedStopLooked = true;
    if (BeStopOnAniTime) {
        if (parentBiont && parentBiont->GetCurStateType() == StopOnAniIndex) {
            return 0;
        }
        BeStopOnAniTime = false;
        timedStopLooked = false;
    }
    // A stop of 0.05 s at 0.02 s a frame holds for two frames (0.03 and 0.01 left) and lets the
    // third one move.
    if (timedStopLooked && StopTime > 0) {
        StopTime -= Tool::deltaTime;
        if (StopTime > 0) {
            return 0;
        }
        StopTime = 0;
    }
    // The frame in which the time runs out still accelerates. The remainder is set to 0, which
    // means none, because -1 means endless.
    if (ASpeedTime > 0) {
        ASpeedTime -= Tool::deltaTime;
        if (ASpeedTime <= 0) {
            ASpeedTime = 0;
        }
    } else if (ASpeedTime != -1) {
        return Speed;
    }
    Speed += ASpeed * Tool::deltaTime;
    return Speed;
}

// Returns true only when the path is over. Three points make five nodes: index 1 moves on to 2,
// and index 2 is the last segment, which wraps to 1 in a loop or ends the path.
bool PathInterpolator::CheckCurrentEnd() {
    const int count = static_cast<int>(mNodes.size());
    if (mCurrentIdx < count - 3) {
        ++mCurrentIdx;
        CheckPointItem(mCurrentIdx);
        return false;
    }
    if (curPathState == PathState::ST_Loop) {
        mCurrentTime = 0;
        mCurrentIdx = 1;
        return false;
    }
    // Set before the callback runs; set afterwards, it would stop a path that the callback has
    // just started.
    curPathState = PathState::ST_Stop;
    Owner().SetPosition(mNodes[count - 2].Point);
    if (mRotations) {
        Owner().SetRotation(mNodes[count - 2].Rot);
    }
    if (mOnEndCallback) {
        // The callback may hand the path back and start another, so it runs from a copy.
        const OnEndCallback ended = mOnEndCallback;
        ended();
    }
    return true;
}

void PathInterpolator::CheckPointItem(int index) {
    const Ref<PathPointItem> item = mNodes[index].pointItem;
    if (!item) {
        return;
    }
    // The owner hears first, so a state that it switches to in the callback is the one that
    // Stop_AniTime stores and waits on below.
    if (item->IsForTheOwner() && onPointCallBack) {
        const OnPointCallback reached = onPointCallBack;
        reached(*item);
    }
    if (item->BeChangeSpeed) {
        Speed = item->Speed;
    }
    if (item->BeASpeed) {
        ASpeed = item->ASpeed;
        ASpeedTime = item->ASpeedTime;
    }
    if (item->stopTimeT == StopTimeType::Stop_AniTime && parentBiont) {
        BeStopOnAniTime = true;
        StopOnAniIndex = parentBiont->GetCurStateType();
    } else if (item->stopTimeT == StopTimeType::Stop_Time) {
        StopTime = item->StopTime;
    }
}

void PathInterpolator::Turn(float param) {
    if (!mRotations) {
        return;
    }
    const Quat q = GetSquad(mCurrentIdx, param);
    // Lets a NaN or a shrunken quaternion fall through, and the owner keeps its last rotation.
    if (glm::dot(q, q) > 0.999999f) {
        Owner().SetRotation(q);
    }
}

Quat PathInterpolator::GetSquad(int index, float t) const {
    const Quat q0 = mNodes[index - 1].Rot;
    const Quat q1 = mNodes[index].Rot;
    const Quat q2 = mNodes[index + 1].Rot;
    const Quat q3 = mNodes[index + 2].Rot;
    const Quat a1 = SquadIntermediate(q0, q1, q2);
    const Quat a2 = SquadIntermediate(q1, q2, q3);
    // The weight 2t(1 - t) is 0 at both ends, so the nodes' own rotations are met exactly, and 0.5
    // halfway, where the control rotations pull most.
    return SlerpNoInvert(SlerpNoInvert(q1, q2, t), SlerpNoInvert(a1, a2, t), 2 * t * (1 - t));
}

// Speeds up until k1, runs evenly until k2 and slows down until 1; needs 0 <= k1 <= k2 <= 1. The
// divisor is the value of s at t = 1. With k1 = 0.25 and k2 = 0.75 it is 0.818: t = 0.25 gives
// 0.159 / 0.818 = 0.19, and t = 0.5 gives 0.409 / 0.818 = 0.5.
float PathInterpolator::Ease(float t, float k1, float k2) {
    const float twoOverPi = 2 / std::numbers::pi_v<float>;
    float s = 0;
    if (t < k1) {
        s = k1 * twoOverPi * (std::sin(t / k1 * kHalfPi - kHalfPi) + 1);
    } else if (t < k2) {
        s = 2 * k1 / std::numbers::pi_v<float> + t - k1;
    } else {
        s = 2 * k1 / std::numbers::pi_v<float> + k2 - k1 +
            (1 - k2) * twoOverPi * std::sin((t - k2) / (1 - k2) * kHalfPi);
    }
    return s / (2 * k1 / std::numbers::pi_v<float> + k2 - k1 + 2 * (1 - k2) / std::numbers::pi_v<float>);
}

Vec3 PathInterpolator::GetHermiteAtTime(float timeParam) const {
    const int count = static_cast<int>(mNodes.size());
    if (timeParam >= mNodes[count - 2].Time) {
        return mNodes[count - 2].Point;
    }
    int next = 1;
    // Node times 0, 0, 1, 3, 3 and timeParam 2 stop at next = 3, so the segment is 2 and its share
    // (2 - 1) / (3 - 1) = 0.5. The time must not lie before the first point's, as a curve segment
    // reads the node ahead of it.
    while (next < count - 2 && mNodes[next].Time <= timeParam) {
        ++next;
    }
    const int i = next - 1;
    const SplineNode& node = mNodes[i];
    const float param = Ease((timeParam - node.Time) / (mNodes[i + 1].Time - node.Time), node.EaseIO.x, node.EaseIO.y);
    return GetInternalPos(i, param);
}

Vec3 PathInterpolator::GetInternalPos(int index, float param) const {
    return pathEnum == PathEnum::Path_Curve ? GetHermiteInternal(index, param) : GetHermiteLine(index, param);
}

Vec3 PathInterpolator::GetHermiteLine(int index, float t) const {
    return mNodes[index].Point + (mNodes[index + 1].Point - mNodes[index].Point) * t;
}

Vec3 PathInterpolator::GetHermiteInternal(int index, float t) const {
    const Vec3 p0 = mNodes[index - 1].Point;
    const Vec3 p1 = mNodes[index].Point;
    const Vec3 p2 = mNodes[index + 1].Point;
    const Vec3 p3 = mNodes[index + 2].Point;
    const Vec3 t1 = 0.5f * (p2 - p0);
    const Vec3 t2 = 0.5f * (p3 - p1);
    const float t2p = t * t;
    const float t3p = t2p * t;
    // The weights give p1 at t = 0 and p2 at t = 1; at 0.5 they are 0.5, 0.5, 0.125 and -0.125.
    return (2 * t3p - 3 * t2p + 1) * p1 + (3 * t2p - 2 * t3p) * p2 + (t3p - 2 * t2p + t) * t1 + (t3p - t2p) * t2;
}

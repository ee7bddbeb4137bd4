#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Tween.h"

/// What a tween changes, apart from its timing. It is used only while the tween's target lives.
class TweenMotion {
public:
    using Reader = std::function<Vec4()>;
    using Writer = std::function<void(Vec4)>;

    /// Up to four numbers along a straight line.
    static std::unique_ptr<TweenMotion> Line(Reader read, Writer write, Vec4 goal);
    static std::unique_ptr<TweenMotion> ShortestTurn(Reader readDegrees, std::function<void(Quat)> write, Vec3 goal);
    static std::unique_ptr<TweenMotion> Path(Object& object, std::vector<Vec3> points, PathOptions options);

    virtual ~TweenMotion() = default;

    /// Notes the present value.
    virtual void ReadPresent() = 0;

    /// Lays out the way between the noted value and the goal, and gives its length.
    virtual float Plan(bool isRelative) = 0;

    /// 0 is the noted value and 1 the goal; eases and incremental loops go beyond.
    virtual void Show(float progress) = 0;

    /// The index of the last way-point passed, where the start is 0; -1 if there are none.
    virtual int WaypointAt(float /*progress*/) const { return -1; }
};

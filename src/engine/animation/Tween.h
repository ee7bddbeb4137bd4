#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Ease.h"
#include "engine/scene/Object.h"

class RunningTween;
class TweenMotion;

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode { Shortest, Beyond360 };
enum class PathType { Linear, CatmullRom };

/// How Tween::Path joins its points.
struct PathOptions {
    PathType type = PathType::Linear;
    bool closed = false;  // goes on to where it started
    float lookAhead = 0;  // faces the point this share of the whole path ahead; 0 leaves the rotation alone
};

/// A handle to a value that glides to a goal:
///
///     slide = Tween::MoveZ(Owner(), 40, 0.5f).SetEase(Ease::OutBack).OnComplete(Guarded([this] { Arrive(); }));
///
/// A tween runs whether or not its handle is kept, also on a hidden object, and ends quietly when its target is
/// destroyed. It reads its start value at its first step, after the delay. Any operation on an empty or ended handle
/// does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // The target of these is the object.

    static Tween Move(Ref<Object> object, Vec3 to, float seconds);
    static Tween MoveX(Ref<Object> object, float to, float seconds);
    static Tween MoveY(Ref<Object> object, float to, float seconds);
    static Tween MoveZ(Ref<Object> object, float to, float seconds);
    static Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds);
    static Tween MoveLocalX(Ref<Object> object, float to, float seconds);
    static Tween MoveLocalY(Ref<Object> object, float to, float seconds);
    static Tween MoveLocalZ(Ref<Object> object, float to, float seconds);

    /// The object must be a UI node.
    static Tween MoveAnchored(Ref<Object> object, Vec2 to, float seconds);

    static Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween RotateLocal(Ref<Object> object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Ref<Object> object, Vec3 to, float seconds);
    static Tween Scale(Ref<Object> object, float to, float seconds);

    /// From the object's position through world points. With Ease::Linear the speed is constant.
    static Tween Path(Ref<Object> object, std::vector<Vec3> points, float seconds, PathOptions options = {});

    /// Glides a variable that lives as long as the target: `Tween::Field(*image, image->color, kClear, 0.5f)`.
    static Tween Field(Referable& target, float& field, float to, float seconds);
    static Tween Field(Referable& target, Color& field, Color to, float seconds);

    /// Hands each value to `write`, for as long as the target lives.
    static Tween Value(Referable& target, float from, float to, float seconds, std::function<void(float)> write);
    static Tween Value(Referable& target, Color from, Color to, float seconds, std::function<void(Color)> write);

    /// Ease::OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;

    /// Runs `count` times in all, or kForever. Each way of a yo-yo counts as one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// The number given as seconds is units, or degrees, a second.
    Tween SetSpeedBased(bool isSpeedBased = true) const;

    /// Ignores the game's time scale.
    Tween SetRealTime(bool isRealTime = true) const;

    /// The goal is an offset from the present value.
    Tween SetRelative(bool isRelative = true) const;

    /// Jumps to the goal now, and glides back to the present value. Not for paths.
    Tween From() const;

    /// Its own factor on time, which may change while it runs.
    Tween SetTimeScale(float scale) const;

    Tween OnComplete(std::function<void()> callback) const;

    /// For paths: gets 0 on setting out and n on passing the nth point, so points[n] is the next one. None is skipped.
    Tween OnWaypoint(std::function<void(int)> callback) const;

    void Pause() const;
    void Resume() const;

    /// Stops where it is, without the completion callback.
    void Kill() const;
    static void KillAll(Ref<Referable> target);

    /// Whether it has neither completed nor been killed; a paused tween is active.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // For the engine's frame:

    static void StepAll();
    static void Clear();

private:
    static Tween Start(Ref<Referable> target, std::unique_ptr<TweenMotion> motion, float seconds);

    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<RunningTween> running;
};

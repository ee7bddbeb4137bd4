/*
 * Builds tweens and steps them once a frame. The static makers wrap a property, field or callback
 * in a reader and a writer, make a TweenMotion of them, and pass it to Start, which puts a
 * RunningTween in the shared list. The list owns the tweens, and handles point at them weakly.
 * Setters reach the running tween through With. Ending a tween just marks it, and StepAll takes it
 * off the list after its loop.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/RunningTween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"

ENUM(LoopType, Restart, Yoyo, Incremental);
ENUM(RotateMode, Shortest, Beyond360);
ENUM(PathType, Linear, CatmullRom);

namespace {

using Motion = std::unique_ptr<TweenMotion>;

/// One of an object's vectors.
struct Property {
    // Pointers to a getter and setter pair let the same motion code serve positions, angles and
    // scale.
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kAngles{&Object::EulerAngles, &Object::SetEulerAngles};
constexpr Property kLocalAngles{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

enum AxisIndex { kX, kY, kZ };

/// In the order of their making, so of two tweens on one value the later one shows.
std::vector<std::shared_ptr<RunningTween>> tweens;

// The unused components stay 0 in start and goal alike, so they add nothing to the distance that a
// speed-based tween measures.
Vec4 Widen(float value) {
    return {value, 0, 0, 0};
}

// Captures the object by reference. That holds because the object is also the tween's target, and
// a tween whose target is gone is no longer stepped or changed.
TweenMotion::Reader ReaderOf(Object& object, Property property) {
    return [&object, property] { return Vec4((object.*property.get)(), 0); };
}

Motion VectorMotion(Object& object, Property property, Vec3 goal) {
    const auto write = [&object, property](Vec4 value) { (object.*property.set)(Vec3(value)); };
    return TweenMotion::Line(ReaderOf(object, property), write, Vec4(goal, 0));
}

Motion AxisMotion(Object& object, Property property, AxisIndex axis, float goal) {
    const auto read = [&object, property, axis] { return Widen((object.*property.get)()[axis]); };
    const auto write = [&object, property, axis](Vec4 value) {
        // Reads the whole vector afresh at each write and replaces one component. Tweens on x and
        // y of the same position can therefore run together, and the other axes keep what other
        // code gives them.
        Vec3 vector = (object.*property.get)();
        vector[axis] = value.x;
        (object.*property.set)(vector);
    };
    return TweenMotion::Line(read, write, Widen(goal));
}

// Beyond360 glides the angles as plain numbers, so going from 0 to 720 makes two full turns.
// Shortest compares rotations: 720 is then no turn at all, and going from 0 to 270 turns 90
// degrees backwards.
Motion TurnMotion(Object& object, Property angles, void (Object::*setRotation)(Quat), Vec3 goal, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return VectorMotion(object, angles, goal);
    }
    return TweenMotion::ShortestTurn(ReaderOf(object, angles), std::bind_front(setRotation, &object), goal);
}

}  // namespace

// The number is stored as given. Whether it means seconds or a speed is decided when the tween
// begins, so SetSpeedBased can still follow in the chain.
Tween Tween::Start(Ref<Referable> target, Motion motion, float seconds) {
    Tween tween;
    tween.running = tweens.emplace_back(std::make_shared<RunningTween>(target, std::move(motion), seconds));
    return tween;
}

Tween Tween::Move(Ref<Object> object, Vec3 to, float seconds) {
    return Start(object, VectorMotion(*object, kPosition, to), seconds);
}

Tween Tween::MoveX(Ref<Object> object, float to, float seconds) {
    return Start(object, AxisMotion(*object, kPosition, kX, to), seconds);
}

Tween Tween::MoveY(Ref<Object> object, float to, float seconds) {
    return Start(object, AxisMotion(*object, kPosition, kY, to), seconds);
}

Tween Tween::MoveZ(Ref<Object> object, float to, float seconds) {
    return Start(object, AxisMotion(*object, kPosition, kZ, to), seconds);
}

Tween Tween::MoveLocal(Ref<Object> object, Vec3 to, float seconds) {
    return Start(object, VectorMotion(*object, kLocalPosition, to), seconds);
}

Tween Tween::MoveLocalX(Ref<Object> object, float to, float seconds) {
    return Start(object, AxisMotion(*object, kLocalPosition, kX, to), seconds);
}

Tween Tween::MoveLocalY(Ref<Object> object, float to, float seconds) {
    return Start(object, AxisMotion(*object, kLocalPosition, kY, to), seconds);
}

Tween Tween::MoveLocalZ(Ref<Object> object, float to, float seconds) {
    return Start(object, AxisMotion(*object, kLocalPosition, kZ, to), seconds);
}

Tween Tween::MoveAnchored(Ref<Object> object, Vec2 to, float seconds) {
    // The node is looked up once, here, and the reader and writer keep their own Ref to it.
    const Ref<RectTransform> node = *object->Get<RectTransform>();
    const auto read = [node] { return Vec4(node->AnchoredPosition(), 0, 0); };
    const auto write = [node](Vec4 value) { node->SetAnchoredPosition(Vec2(value)); };
    return Start(object, TweenMotion::Line(read, write, Vec4(to, 0, 0)), seconds);
}

Tween Tween::Rotate(Ref<Object> object, Vec3 degrees, float seconds, RotateMode mode) {
    return Start(object, TurnMotion(*object, kAngles, &Object::SetRotation, degrees, mode), seconds);
}

Tween Tween::RotateLocal(Ref<Object> object, Vec3 degrees, float seconds, RotateMode mode) {
    return Start(object, TurnMotion(*object, kLocalAngles, &Object::SetLocalRotation, degrees, mode), seconds);
}

Tween Tween::Scale(Ref<Object> object, Vec3 to, float seconds) {
    return Start(object, VectorMotion(*object, kScale, to), seconds);
}

Tween Tween::Scale(Ref<Object> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Tween::Path(Ref<Object> object, std::vector<Vec3> points, float seconds, PathOptions options) {
    return Start(object, TweenMotion::Path(*object, std::move(points), options), seconds);
}

// The field is captured by reference, so it must not go before the target does; a member of the
// target fits.
Tween Tween::Field(Referable& target, float& field, float to, float seconds) {
    const auto read = [&field] { return Widen(field); };
    const auto write = [&field](Vec4 value) { field = value.x; };
    return Start(target, TweenMotion::Line(read, write, Widen(to)), seconds);
}

Tween Tween::Field(Referable& target, Color& field, Color to, float seconds) {
    const auto read = [&field] { return field.ToVec4(); };
    const auto write = [&field](Vec4 value) { field = Color::FromVec4(value); };
    return Start(target, TweenMotion::Line(read, write, to.ToVec4()), seconds);
}

Tween Tween::Value(Referable& target, float from, float to, float seconds, std::function<void(float)> write) {
    // The start is the given number, not a value read from anywhere. With SetRelative the goal
    // counts from it: from 10 to 5 ends at 15.
    const auto read = [from] { return Widen(from); };
    const auto writeFirst = [write = std::move(write)](Vec4 value) { write(value.x); };
    return Start(target, TweenMotion::Line(read, writeFirst, Widen(to)), seconds);
}

Tween Tween::Value(Referable& target, Color from, Color to, float seconds, std::function<void(Color)> write) {
    const auto read = [from] { return from.ToVec4(); };
    const auto writeColor = [write = std::move(write)](Vec4 value) { write(Color::FromVec4(value)); };
    return Start(target, TweenMotion::Line(read, writeColor, to.ToVec4()), seconds);
}

// Changes the tween if it is still active, and returns a copy of the handle so that calls can be
// chained. The pointer from lock() lives until the change is done, which keeps the tween alive
// meanwhile.
template <class Change>
Tween Tween::With(const Change& change) const {
    if (IsActive()) {
        change(*running.lock());
    }
    return *this;
}

// A curve takes precedence over an ease, so it must be cleared for the new ease to show. Of
// several SetEase calls, the last one counts.
Tween Tween::SetEase(Ease ease) const {
    return With([&](RunningTween& tween) {
        tween.ease = ease;
        tween.curve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](RunningTween& tween) { tween.curve = std::move(curve); });
}

// Negative delays become 0. The tween's elapsed time includes the delay, so a change while it runs
// also shifts its progress.
Tween Tween::SetDelay(float seconds) const {
    return With([&](RunningTween& tween) { tween.delay = std::max(seconds, 0.0f); });
}

// A count of 0 runs once, like 1, and any negative count runs without end. A duration of 0
// completes at once even then.
Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](RunningTween& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

// Has an effect only until the tween begins, since the duration is worked out once. A distance of
// 200 at a speed of 50 takes 4 seconds.
Tween Tween::SetSpeedBased(bool isSpeedBased) const {
    return With([&](RunningTween& tween) { tween.isSpeedBased = isSpeedBased; });
}

Tween Tween::SetRealTime(bool isRealTime) const {
    return With([&](RunningTween& tween) { tween.isRealTime = isRealTime; });
}

// After From, this plans again and shows the new goal at once, so the two may be called in either
// order. Otherwise the flag is read when the tween begins, and a later change does nothing.
Tween Tween::SetRelative(bool isRelative) const {
    return With([&](RunningTween& tween) { tween.SetRelative(isRelative); });
}

// Takes effect during this call, not at the next step, so the object is not seen at its old place
// while a delay runs.
Tween Tween::From() const {
    return With([](RunningTween& tween) { tween.Reverse(); });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](RunningTween& tween) { tween.timeScale = scale; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](RunningTween& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::OnWaypoint(std::function<void(int)> callback) const {
    return With([&](RunningTween& tween) { tween.onWaypoint = std::move(callback); });
}

// A paused tween gathers no time, so a delay stands still as well.
void Tween::Pause() const {
    With([](RunningTween& tween) { tween.isPaused = true; });
}

void Tween::Resume() const {
    With([](RunningTween& tween) { tween.isPaused = false; });
}

// The tween stays in the list until StepAll clears it out, so a callback may kill tweens while the
// list is being walked.
void Tween::Kill() const {
    With([](RunningTween& tween) { tween.hasEnded = true; });
}

// Compares with the target given at the start. A tween of a component's field is thus found by the
// component, not by its object.
void Tween::KillAll(Ref<Referable> target) {
    for (const auto& tween : tweens) {
        tween->hasEnded |= tween->target == target;
    }
}

bool Tween::IsActive() const {
    const auto tween = running.lock();
    return tween && tween->IsActive();
}

void Tween::StepAll() {
    // Tweens that callbacks start wait for the next frame, so a chain of them cannot spend one frame's time twice.
    const std::size_t count = tweens.size();
    // Callbacks may add tweens, and the list may then move its storage. An index survives that,
    // and so does the reference below, as the tween itself lives on the heap.
    for (std::size_t index = 0; index < count; ++index) {
        RunningTween& tween = *tweens[index];
        try {
            tween.Step();
        } catch (const std::exception& error) {
            // An exception that leaves Step ends this tween alone; the rest still get their step.
            tween.hasEnded = true;
            Faults::Report("a tween", error.what());
        }
    }
    // Removing after the loop keeps the indexes steady, and the remaining tweens keep their order.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

// Destroys the tweens without their completion callbacks. Handles still kept become inactive, as
// their weak pointers expire.
void Tween::Clear() {
    tweens.clear();
}

/*
 * Plays a tween from settings on the component and remembers how to undo it. MakeTween stores the
 * present state in putBack before the tween can write anything, and Stop kills the tween and calls
 * putBack. Play stops first, so repeated plays do not drift.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/animation/LayoutPosition.h"
#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"

ENUM(TweenAnimation::Kind, Move, Rotate, Scale);
REGISTER(TweenAnimation, Component,
         FIELDS(kind, to, duration, delay, ease, loops, loopType, relative, from, realTime, autoPlay), CALLS(Stop),
         CALL_AS("Play", [](TweenAnimation& animation) { animation.Play(); }));

Tween TweenAnimation::Play() {
    Stop();
    tween = MakeTween().SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRealTime(realTime);
    // Set before From, so that its jump already goes to the right goal.
    tween.SetRelative(relative);
    return from ? tween.From() : tween;
}

void TweenAnimation::Stop() {
    tween.Kill();
    // Also holds after the tween has completed. The exchange empties putBack, so a second Stop
    // does not move the object again.
    if (putBack) {
        std::exchange(putBack, nullptr)();
    }
}

void TweenAnimation::OnEnable() {
    if (autoPlay) {
        Play();
    }
}

void TweenAnimation::OnDisable() {
    Stop();
}

Tween TweenAnimation::MakeTween() {
    Object& object = Owner();
    if (kind == Kind::Rotate) {
        putBack = [&object, rotation = object.LocalRotation()] { object.SetLocalRotation(rotation); };
        return Tween::RotateLocal(object, to, duration, RotateMode::Beyond360);
    }
    if (kind == Kind::Scale) {
        putBack = [&object, scale = object.LocalScale()] { object.SetLocalScale(scale); };
        return Tween::Scale(object, to, duration);
    }
    // Restores the depth of a UI node too, though the tween below moves just x and y.
    const LayoutPosition position(object);
    putBack = [position, start = position.Get()] { position.Set(start); };
    return Has<RectTransform>() ? Tween::MoveAnchored(object, Vec2(to), duration)
                                : Tween::MoveLocal(object, to, duration);
}

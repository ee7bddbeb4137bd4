/*
 * Puts objects away once a delay has passed or their particles have died. The timers and watchers
 * decide when, and those built on EffectRecycler leave the how to PutAway, which hides the target
 * or hands it to the pool.
 */
#include "framework/pool/Recyclers.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"

REGISTER(DelayRecycleOrDestroy, Component, FIELDS(delayTime));
REGISTER(autoDestroy, Component, FIELDS(t));
REGISTER(EffectRecycler, Component, FIELDS(TargetObj, isOnlyHide));
REGISTER(ParticleAutoHideOrDesByTime, EffectRecycler, FIELDS(removeTime));
REGISTER(ParticleAutoDestroy, EffectRecycler);
REGISTER(ParticleAutoRecycleOrDestroy, ParticleAutoDestroy);

namespace {

constexpr float kSecondsBetweenLooks = 0.25f;

}  // namespace

void DelayRecycleOrDestroy::OnEnable() {
    // Set anew at each showing, so a reused copy gets its whole delay again.
    curDelayTime = Time::Now() + delayTime;
}

void DelayRecycleOrDestroy::Update() {
    if (Time::Now() >= curDelayTime) {
        Pool::SetRecycleOrDestroy(Owner());
    }
}

void autoDestroy::OnEnable() {
    After(t, [this] { Owner().Hide(); });
}

void EffectRecycler::PutAway() {
    Object& target = TargetObj ? *TargetObj : Owner();
    if (isOnlyHide) {
        target.Hide();
    } else {
        Pool::SetRecycleOrDestroy(target);
    }
}

void ParticleAutoHideOrDesByTime::Update() {
    recordTime -= Time::Delta();
    if (recordTime <= 0) {
        // Refilled before the target goes, so that the next round starts with the full time. A
        // hide from elsewhere does not refill it: the count goes on from where it stood.
        recordTime = removeTime;
        PutAway();
    }
}

void ParticleAutoDestroy::OnLoaded(const Json& source) {
    // Watch uses the particle system without a check, so content that lacks one must fail on
    // loading.
    if (!Has<ParticleSystem>()) {
        source.Fail("needs a ParticleSystem on its own object");
    }
}

Routine ParticleAutoDestroy::Watch() {
    const Ref<ParticleSystem> particles = Get<ParticleSystem>();
    do {
        // Waiting comes before the first look, so the target stays for at least 0.25 seconds, and
        // may go up to that much after the last particle.
        co_await Seconds(kSecondsBetweenLooks);
    } while (particles->IsAlive());
    PutAway();
}

Routine ParticleAutoRecycleOrDestroy::Watch() {
    const Ref<ParticleSystem> particles = Get<ParticleSystem>();
    do {
        co_await NextFrame();
        // A stopped system can still have living particles, so this may log in many frames before
        // the loop ends.
        if (particles->IsStopped()) {
            WDebug::WLog("当前粒子停止播放");
        }
    } while (particles->IsAlive());
    WDebug::WLog("当前粒子IsAlive");
    PutAway();
}

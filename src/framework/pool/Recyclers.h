#pragma once

#include "engine/scene/Component.h"

// Components that put their own object away when it has played out. To *return* an object is to give it to
// Pool::SetRecycleOrDestroy.

/// Returns its object a while after it is shown.
class DelayRecycleOrDestroy : public Component {
public:
    float delayTime = 0;

private:
    void OnEnable() override;
    void Update() override;

    float curDelayTime = 0;  // the game time at which it ends
};

/// Hides its object a while after it is shown. It destroys nothing.
class autoDestroy : public Component {
public:
    float t = 0;

private:
    void OnEnable() override;
};

/// The base of those that can put another object away, and can hide it in place of returning it.
class EffectRecycler : public Component {
public:
    Ref<Object> TargetObj;  // its own object if empty
    bool isOnlyHide = false;

protected:
    void PutAway();
};

/// Puts the target away each time that it has itself been shown for `removeTime` in all.
class ParticleAutoHideOrDesByTime : public EffectRecycler {
public:
    float removeTime = 0;

private:
    void OnCreate() override { recordTime = removeTime; }
    void Update() override;

    float recordTime = 0;  // seconds left
};

/// Puts the target away when the particle system on its own object has died out. It looks four times a second.
class ParticleAutoDestroy : public EffectRecycler {
protected:
    virtual Routine Watch();

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override { Run(Watch()); }
};

/// The same, but it looks in every frame, and logs what it sees.
class ParticleAutoRecycleOrDestroy : public ParticleAutoDestroy {
    Routine Watch() override;
};

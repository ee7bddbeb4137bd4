#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

/// An effect and a sound at one moment of an animation.
struct AnimaPointEffect {
    float aniTime = 0;  // normalised
    Ref<Object> effectObj;
    bool beCreatObj = false;      // effectObj is a template, to be taken from the object pool
    bool beDisappearObj = false;  // hides effectObj in place of showing it
    AudioClip effectAudioClip;
    Ref<Object> effectPos;  // where a pooled effect is placed
    Vec3 disPos{0};         // added to that

    void SetAnimaPoint() const;
};

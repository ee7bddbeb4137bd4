/*
 * Fires one effect, by spawning a pooled copy at effectPos plus disPos or by switching the object
 * itself, and then passes on the sound.
 */
#include "framework/effects/AnimaPointEffect.h"

#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "state/Data.h"

RECORD(AnimaPointEffect, FIELDS(aniTime, effectObj, beCreatObj, beDisappearObj, effectAudioClip, effectPos, disPos));

void AnimaPointEffect::SetAnimaPoint() const {
    // Hiding wins: with beCreatObj and beDisappearObj both set, nothing is spawned and effectObj
    // is hidden.
    if (effectObj && beCreatObj && !beDisappearObj) {
        Data::self->objectPool->SetSpawn(effectObj, effectPos->Position() + disPos);
    } else if (effectObj) {
        effectObj->SetActive(!beDisappearObj);
    }
    SoundEffectMgr::self->SetPlayEffectAC(effectAudioClip);
}

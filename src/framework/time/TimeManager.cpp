/*
 * Runs slow motion in real time: DoSlowmotion drops the time scale and turns the buttons off, and
 * Update holds that scale, lets it climb, and puts the saved values back.
 */
#include "framework/time/TimeManager.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "framework/time/TimeScale.h"
#include "state/Data.h"

REGISTER(TimeManager, Component, FIELDS(slowdownFactor, slowdownLength, keepTm), STATE(isUpdate), CALLS(DoSlowmotion));

namespace {

constexpr float kNormalFixedStep = 0.02f;

}  // namespace

void TimeManager::DoSlowmotion() {
    // A call while slow motion runs only restarts the hold; saving again would record the slowed
    // scale as the one to restore.
    if (!isUpdate) {
        oriTimeScale = Time::Scale();
        oriFixedDeltaTime = Time::FixedStep();
    }
    isUpdate = true;
    holdLeft = keepTm;
    Time::SetScale(slowdownFactor);
    // As many steps in a real second as before, so that bodies glide and do not jerk.
    Time::SetFixedStep(slowdownFactor * kNormalFixedStep);
    Data::self->beBtnDisable = true;
}

void TimeManager::Update() {
    // Setting a scale here during a pause would set the game moving again.
    if (!isUpdate || TimeScale::GetCurIsPause()) {
        return;
    }
    holdLeft -= Time::RealDelta();
    if (holdLeft >= 0) {
        return;
    }
    // By default this climbs from 0.05 to 1 in 0.95 * 2 = 1.9 real seconds.
    const float scale = Time::Scale() + Time::RealDelta() / slowdownLength;
    if (scale < 1) {
        Time::SetScale(scale);
        return;
    }
    Time::SetScale(oriTimeScale);
    Time::SetFixedStep(oriFixedDeltaTime);
    isUpdate = false;
    Data::self->beBtnDisable = false;
}

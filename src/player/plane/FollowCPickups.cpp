// The shield and the magnet that the plane picks up in the sky.

#include "framework/base/Tool.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"
#include "world/objects/IAttract.h"

namespace {

constexpr float checkCD = 0.1f;  // seconds between the magnet's pulls

}  // namespace

// Pickups add up: a 5-second shield taken with 3 seconds left runs for 8, and the values are
// summed likewise.
void FollowC::SetShield(float tm, int val) {
    isShielding = true;
    shieldTm += tm;
    shieldVal += val;
    if (shieldEffect) {
        shieldEffect->Show();
    }
}

void FollowC::UpdateShield() {
    if (!isShielding) {
        return;
    }
    shieldTm -= Tool::deltaTime;
    if (shieldTm <= 0) {
        OverShield();
    }
}

// Time and value must go back to zero here, since SetShield adds to whatever is left.
void FollowC::OverShield() {
    isShielding = false;
    shieldTm = 0;
    shieldVal = 0;
    if (shieldEffect) {
        shieldEffect->Hide();
    }
}

void FollowC::SetAttract(float tm) {
    isAttract = true;
    attractTm += tm;
    // Zero is already past, so the next UpdateAttract pulls at once instead of waiting out an
    // earlier interval.
    checkTm = 0;
}

void FollowC::UpdateAttract() {
    if (!isAttract) {
        return;
    }
    attractTm -= Tool::deltaTime;
    isAttract = attractTm > 0;
    if (!isAttract || Tool::time < checkTm) {
        return;
    }
    checkTm = Tool::time + checkCD;
    // The loop runs over a copy, so a change to the list during a pull can't upset it.
    for (const Ref<IAttract>& pickup : Data::self->attracts.Copy()) {
        if (pickup && Distance(pickup->GetPos(), Owner().Position()) <= attractR) {
            pickup->SetBeAttract();
        }
    }
}

#pragma once

#include "engine/reflect/Registration.h"
#include "engine/scene/Object.h"

class Biont;
class BiontHp;

/// Borrows a floating hit-point bar for an actor, and shows it for a while after each hit.
class ShowHpBar {
public:
    static constexpr float kNeverShown = -1;

    float hpBarHeight = 10;
    float ShowTime = 2;  // seconds after a hit, or kNeverShown
    float HpWarningNum = 0.2f;

    Ref<BiontHp> bh;

    void OnInit(Biont& biont);

    /// After a hit.
    void ChangeBloodBar();

    /// Each frame.
    void UpdateBloodBar();
    void SetBloodDisappear();

    /// Gives the bar back to its pool.
    void SetDispose();

private:
    float showTime = 0;  // of the last hit
};

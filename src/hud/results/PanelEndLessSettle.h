#pragma once

#include "hud/results/ResultScreen.h"

class SpriteNumber;

/// The result screen of an endless run: how far it went, and what its chests have paid.
class PanelEndLessSettle : public Panel<PanelEndLessSettle, PayoutScreen> {
public:
    Ref<Object> LabelDistanceTF;
    Ref<SpriteNumber> endLessDistance;
    float distanceAniTM = 1;     // the steps in which the counter climbs
    float distanceAniDelay = 0;  // seconds between them

    void openPanel();

    /// To the door of another run.
    void BtnNext() override;

    /// To the tank hub.
    void BtnHome();

private:
    void OnOpened() override;

    void initPanelAni();
    Routine showPanelAni();
    Routine ShowMoveDistance();
    void LeaveFor(LevelExit::Action openMenu);
};

#pragma once

#include "menus/chapters/GoalScreen.h"

/// The door to the endless mode, which costs one energy.
class PanelLevelGoalEndLess : public Panel<PanelLevelGoalEndLess, GoalScreen> {
public:
    static constexpr auto kPanelName = "PanelEndLessGoal";

    void openPanel();
    void BtnStart(bool showRepairTank, bool showRepairPlane) override;
};

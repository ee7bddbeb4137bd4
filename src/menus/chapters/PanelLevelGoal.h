/*
 * Declares the goal screen of a numbered chapter, which openPanel fills before the player can
 * start.
 */
#pragma once

#include "menus/chapters/GoalScreen.h"

class LevelTarget;
class Text;

/// Shows a chapter's goal before it starts.
class PanelLevelGoal : public Panel<PanelLevelGoal, GoalScreen> {
public:
    static constexpr auto kPanelName = "Panellevelgoal";

    Ref<Text> chanpterNumTX;
    Ref<LevelTarget> levelTarget;

    // Counts from 0, so 0 is shown as chapter 1.
    int chapterId = 0;

    void openPanel(int id);
    void BtnStart(bool showRepairTank, bool showRepairPlane) override;

private:
    void Leave() override;
};

#pragma once

#include "flow/chapters/ChapterContrl.h"
#include "framework/ui/Panel.h"

class ChaptersMap;

/// The pictures of the chapters that have one kind of goal.
struct ChapterBtnType {
    ChapterTargetType targetType = ChapterTargetType::Resuce_Animal;
    List<Sprite> chapterImg;  // by ChapterLock
};

/// The hub on which the player picks a chapter.
class PanelSelectChapter : public Panel<PanelSelectChapter> {
public:
    Ref<Object> btnStartTF;
    Ref<ChaptersMap> chapterMap;
    Ref<Object> btnYSQTF;  // the red packet
    List<ChapterBtnType> chapterImgType;

    /// `isCJQv`: back from an offer, so no other is pushed.
    void openPanel(bool isCJQv);

    /// Selects a chapter, and opens its goal screen over the map.
    static void ShowGoalOf(int chapterI);

    /// Until the first chapter is won, the lesson's finger points at the start button.
    void PointAtStart();

    void BtnStart();
    void BtnBack() override;
    void BtnSelectTank();
    void BtnSelectPlane();
    void BtnFindTreasure();
    void BtnVip();
    void BtnYSQ();
    void BtnEndLessGoal();

private:
    void ShowRedPacket();
};

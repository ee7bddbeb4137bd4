/*
 * Fills the goal part of a chapter screen from the selection held in ChapterMgr and Data, so the
 * chapter must be selected before showDetials runs.
 */
#include "menus/chapters/LevelTarget.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/chapters/ChapterGoal.h"
#include "flow/chapters/ChapterMgr.h"
#include "menus/chapters/ChapterItem.h"
#include "state/Data.h"

REGISTER(LevelTarget, Component, FIELDS(targetTX, rewardCoinsTF, rewardDiamondTF, emblem));

void LevelTarget::showDetials() {
    showLevelTarget();
    showChapterReward();
}

void LevelTarget::showLevelTarget() {
    const ChapterContrl& chapter = ChapterMgr::self->SelectedChapter();
    targetTX->SetText(GoalOf(chapter));
    // The picture is taken for the Next state, whatever the chapter's own progress is.
    emblem->sprite = ChapterItem::getChapterImgType(chapter.chapterType, ChapterLock::Next);
}

void LevelTarget::showChapterReward() {
    const int chapterI = Data::self->selectChapterI;
    // The icon tells only that some of this reward is given; an amount of 0 hides it.
    rewardCoinsTF->SetActive(ChapterMgr::self->getChapterRewardCoins(chapterI) > 0);
    rewardDiamondTF->SetActive(ChapterMgr::self->getChapterRewardDiamond(chapterI) > 0);
}

#include "menus/chapters/LevelTarget.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/chapters/ChapterMgr.h"
#include "menus/chapters/ChapterItem.h"
#include "state/Data.h"
#include "state/tables/Constant.h"

REGISTER(LevelTarget, Component, FIELDS(targetTX, rewardCoinsTF, rewardDiamondTF, emblem));

namespace {

std::string GoalOf(const ChapterContrl& chapter) {
    switch (chapter.chapterType) {
        case ChapterTargetType::Resuce_Animal:
            return fmt::format("击败{}只病毒怪", chapter.resuceAnimalNum);
        case ChapterTargetType::Resuce_Animal_Mode:
            return fmt::format("击败{}波病毒怪", chapter.resuceAnimalModeNums);
        case ChapterTargetType::Limit_Time:
            return fmt::format("坚守阵地{}秒", chapter.limitTime);
        case ChapterTargetType::Resuce_Boss:
            return "击败" + Constant::self->GetBossName(chapter.bossEnum);
        case ChapterTargetType::SmashCage:
            return fmt::format("拯救{}只小动物", chapter.smashCageNum);
        case ChapterTargetType::Reach_End:
        case ChapterTargetType::FlyDistance:
            break;
    }
    return "抵达终点";
}

}  // namespace

void LevelTarget::showDetials() {
    showLevelTarget();
    showChapterReward();
}

void LevelTarget::showLevelTarget() {
    const ChapterContrl& chapter = ChapterMgr::self->SelectedChapter();
    targetTX->SetText(GoalOf(chapter));
    emblem->sprite = ChapterItem::getChapterImgType(chapter.chapterType, ChapterLock::Next);
}

void LevelTarget::showChapterReward() {
    const int chapterI = Data::self->selectChapterI;
    rewardCoinsTF->SetActive(ChapterMgr::self->getChapterRewardCoins(chapterI) > 0);
    rewardDiamondTF->SetActive(ChapterMgr::self->getChapterRewardDiamond(chapterI) > 0);
}

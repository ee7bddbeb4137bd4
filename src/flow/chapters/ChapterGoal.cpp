/*
 * Words a chapter's goal for the player according to its chapterType, filling in the number or
 * boss name from the same row.
 */
#include "flow/chapters/ChapterGoal.h"

#include "flow/chapters/ChapterContrl.h"
#include "state/tables/Constant.h"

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
        // Both leave the switch for the shared text below. As there is no default, a compiler's
        // switch warning can point out a goal missing here.
        case ChapterTargetType::Reach_End:
        case ChapterTargetType::FlyDistance:
            break;
    }
    return "抵达终点";
}

/*
 * Fills the goal banner from a chapter's settings. ShowTaskStart clears all goal pictures, shows
 * the one for the chapter's type with its number or boss picture, and then writes the matching
 * sentences. Boss chapters share one list of sentences, in which the boss's number picks the pair.
 */
#include "hud/missions/TaskStart.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/SpriteNumber.h"
#include "hud/missions/TaskShow.h"

RECORD(TaskStart::TaskWord, FIELDS(chapterType, taskwords));
REGISTER(TaskStart, Banner,
         FIELDS(taskShow, task_ResuceAnimals, task_ResuceAnimalWave, task_LimitTime, task_ResuceBoss, task_SaveCage,
                task_ReachEnd, resuceAnimalsNum, resuceAnimalWaveNum, limitTimeNum, saveCageNum, resuceBossImg,
                taskWordTX, taskWords));

namespace {

// The step between bosses in the content's list, so the sentences there must be laid out in pairs.
constexpr int kSentencesPerBoss = 2;

const std::string& Sentence(const List<std::string>& sentences, int line, const ChapterContrl& chapter) {
    if (chapter.chapterType != ChapterTargetType::Resuce_Boss) {
        return sentences[line];
    }
    const int index = line + kSentencesPerBoss * static_cast<int>(chapter.bossEnum);
    return sentences[index < sentences.Count() ? index : 0];
}

}  // namespace

void TaskStart::ShowTaskStart(const ChapterContrl& chapter) {
    Owner().Show();
    // Comes before ShowGoal, or the picture from the last showing would stay beside the new one.
    HideTransform();
    ShowGoal(chapter);
    ShowTaskWord(chapter);
}

void TaskStart::HideTransform() {
    for (const Ref<Object>& goal :
         {task_ResuceAnimals, task_ResuceAnimalWave, task_LimitTime, task_ResuceBoss, task_SaveCage, task_ReachEnd}) {
        goal->Hide();
    }
}

void TaskStart::ShowGoal(const ChapterContrl& chapter) {
    switch (chapter.chapterType) {
        case ChapterTargetType::Resuce_Animal:
            task_ResuceAnimals->Show();
            resuceAnimalsNum->setNumber(chapter.resuceAnimalNum);
            break;
        case ChapterTargetType::Resuce_Animal_Mode:
            task_ResuceAnimalWave->Show();
            resuceAnimalWaveNum->setNumber(chapter.resuceAnimalModeNums);
            break;
        case ChapterTargetType::Limit_Time:
            task_LimitTime->Show();
            limitTimeNum->setNumber(chapter.limitTime);
            break;
        case ChapterTargetType::Resuce_Boss:
            task_ResuceBoss->Show();
            resuceBossImg->sprite = taskShow->PictureOf(chapter.bossEnum);
            break;
        case ChapterTargetType::SmashCage:
            task_SaveCage->Show();
            saveCageNum->setNumber(chapter.smashCageNum);
            break;
        case ChapterTargetType::Reach_End:
        // Both kinds of distance goal share one picture, which has no number to set.
        case ChapterTargetType::FlyDistance:
            task_ReachEnd->Show();
            break;
    }
}

// An entry for another kind of goal is passed over; if none matches, the texts stay as they were.
void TaskStart::ShowTaskWord(const ChapterContrl& chapter) {
    for (const TaskWord& entry : taskWords) {
        if (entry.chapterType != chapter.chapterType) {
            continue;
        }
        for (int line = 0; line < taskWordTX.Count(); ++line) {
            // Spare texts are hidden. For bosses the count covers the whole list, so a third text
            // would not be spare: for boss 0 it would show sentence 2, which belongs to boss 1.
            const bool isUsed = line < entry.taskwords.Count();
            taskWordTX[line]->Owner().SetActive(isUsed);
            if (isUsed) {
                taskWordTX[line]->SetText(Sentence(entry.taskwords, line, chapter));
            }
        }
    }
}

#pragma once

#include <string>

#include "flow/chapters/ChapterContrl.h"
#include "hud/widgets/Banner.h"

class Image;
class SpriteNumber;
class TaskShow;
class Text;

/// The banner that states a chapter's goal as play begins.
class TaskStart : public Banner {
public:
    /// The sentences for one kind of goal. The entry for bosses has two for each boss.
    struct TaskWord {
        ChapterTargetType chapterType = ChapterTargetType::Resuce_Animal;
        List<std::string> taskwords;
    };

    Ref<TaskShow> taskShow;

    // One of these is shown.
    Ref<Object> task_ResuceAnimals;
    Ref<Object> task_ResuceAnimalWave;
    Ref<Object> task_LimitTime;
    Ref<Object> task_ResuceBoss;
    Ref<Object> task_SaveCage;
    Ref<Object> task_ReachEnd;

    Ref<SpriteNumber> resuceAnimalsNum;
    Ref<SpriteNumber> resuceAnimalWaveNum;
    Ref<SpriteNumber> limitTimeNum;
    Ref<SpriteNumber> saveCageNum;
    Ref<Image> resuceBossImg;
    List<Ref<Text>> taskWordTX;
    List<TaskWord> taskWords;

    void ShowTaskStart(const ChapterContrl& chapter);

private:
    void HideTransform();
    void ShowGoal(const ChapterContrl& chapter);
    void ShowTaskWord(const ChapterContrl& chapter);
};

/*
 * Puts one goal group on the HUD bar and keeps its figures in step with the running level.
 * Enabling the component resets the remembered counters, hides the groups and shows the one that
 * fits endless mode or the selected chapter's type. Each update then reads the progress from the
 * level's managers and writes it to that same group. Both passes branch on the endless flag first
 * and the chapter type second, so a new goal type needs a case in both. Animal, cage and wave
 * numbers are rewritten only when the count changes, while the other figures are set every frame.
 */
#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/widgets/SpriteNumber.h"
#include "hud/missions/TaskShow.h"
#include "state/Data.h"

/// The bar at the top of the HUD that counts toward the level's goal.
class TopTaskShow : public Component {
public:
    Ref<TaskShow> taskShow;

    // One of these is shown.
    Ref<Object> resuceAnimalAllTF;
    Ref<Object> resuceAnimalWaveTF;
    Ref<Object> limitTimeTF;
    Ref<Object> resuceBossTF;
    Ref<Object> reachEndTF;
    Ref<Object> saveCageTF;
    Ref<Object> flyTimeTF;
    Ref<Object> endLessWaveTF;

    Ref<SpriteNumber> allAnimalNums;  // so far
    Ref<SpriteNumber> targetAnimalNums;
    Ref<SpriteNumber> waveNums;  // left, with the present one
    Ref<SpriteNumber> limitTimeNum;
    Ref<Image> resuceBossImg;
    Ref<SpriteNumber> allCageNums;  // so far
    Ref<SpriteNumber> targetCageNums;
    Ref<SpriteNumber> remainDisNum;
    Ref<SpriteNumber> endLessWaveNum;

private:
    void OnEnable() override { showDetials(); }
    void Update() override { updateDetials(); }

    void hideTFs();
    void showDetials();
    void updateDetials();
    void UpdateWaves(const ChapterContrl& chapter);

    // The counters as last shown.
    int targetanimalnum = 0;
    // Holds the wave that the level last reported, not the figure on the bar, which counts down.
    int wavenum = 0;
    int targetSmashNum = 0;
};

REGISTER(TopTaskShow, Component,
         FIELDS(taskShow, resuceAnimalAllTF, resuceAnimalWaveTF, limitTimeTF, resuceBossTF, reachEndTF, saveCageTF,
                flyTimeTF, endLessWaveTF, allAnimalNums, targetAnimalNums, waveNums, limitTimeNum, resuceBossImg,
                allCageNums, targetCageNums, remainDisNum, endLessWaveNum));

namespace {

constexpr float kPopScale = 2;
constexpr float kPopSeconds = 0.4f;

// Ends the tweens already running on the number first, so two quick changes can't leave two of
// them pulling at one scale. The number jumps to double size and shrinks back to 1.
void Pop(SpriteNumber& number, int value) {
    number.setNumber(value);
    Tween::KillAll(number.Owner());
    number.Owner().SetLocalScale(kPopScale);
    Tween::Scale(number.Owner(), 1, kPopSeconds);
}

// std::exchange stores the new count and hands back the old one, so one expression both compares
// and remembers. With 3 shown, a count of 4 pops once, and a 4 in the next frame does nothing.
void Follow(SpriteNumber& number, int& shown, int count) {
    if (std::exchange(shown, count) != count) {
        Pop(number, count);
    }
}

}  // namespace

void TopTaskShow::hideTFs() {
    for (const Ref<Object>& goal : {resuceAnimalAllTF, resuceAnimalWaveTF, limitTimeTF, resuceBossTF, reachEndTF,
                                    saveCageTF, flyTimeTF, endLessWaveTF}) {
        goal->Hide();
    }
}

void TopTaskShow::showDetials() {
    // The remembered counts must restart with the figures written below. If the level already
    // stands at 5 rescued, the first update compares 0 with 5 and brings the bar up to date.
    targetanimalnum = 0;
    wavenum = 0;
    targetSmashNum = 0;
    hideTFs();
    // Endless mode is asked first, so the type of the selected chapter has no say in an endless
    // run.
    if (Data::self->endlessMode) {
        endLessWaveTF->Show();
        endLessWaveNum->setNumber(1);
        return;
    }
    const ChapterContrl& chapter = ChapterMgr::self->SelectedChapter();
    switch (chapter.chapterType) {
        case ChapterTargetType::Resuce_Animal:
            resuceAnimalAllTF->Show();
            allAnimalNums->setNumber(0);
            targetAnimalNums->setNumber(chapter.resuceAnimalNum);
            break;
        case ChapterTargetType::Resuce_Animal_Mode:
            resuceAnimalWaveTF->Show();
            waveNums->setNumber(chapter.resuceAnimalModeNums);
            break;
        case ChapterTargetType::Limit_Time:
            limitTimeTF->Show();
            limitTimeNum->setNumber(ChapterMgr::self->CurLimitTm);
            break;
        case ChapterTargetType::Resuce_Boss:
            resuceBossTF->Show();
            resuceBossImg->sprite = taskShow->PictureOf(chapter.bossEnum);
            break;
        case ChapterTargetType::Reach_End:
            reachEndTF->Show();
            break;
        case ChapterTargetType::SmashCage:
            saveCageTF->Show();
            allCageNums->setNumber(0);
            targetCageNums->setNumber(chapter.smashCageNum);
            break;
        case ChapterTargetType::FlyDistance:
            flyTimeTF->Show();
            remainDisNum->setNumber(chapter.targetDis);
            break;
    }
}

void TopTaskShow::updateDetials() {
    if (Data::self->endlessMode) {
        // A missing manager reads as wave 0, and the floor of 1 then shows the first wave.
        endLessWaveNum->setNumber(std::max(EndLessModeMgr::Instance ? EndLessModeMgr::Instance->waveNum : 0, 1));
        return;
    }
    const ChapterMgr& level = *ChapterMgr::self;
    const ChapterContrl& chapter = level.SelectedChapter();
    switch (chapter.chapterType) {
        case ChapterTargetType::Resuce_Animal:
            Follow(*allAnimalNums, targetanimalnum, level.CurResucedEnemyNum);
            break;
        case ChapterTargetType::Resuce_Animal_Mode:
            UpdateWaves(chapter);
            break;
        case ChapterTargetType::Limit_Time:
            limitTimeNum->setNumber(level.CurLimitTm);
            break;
        case ChapterTargetType::SmashCage:
            Follow(*allCageNums, targetSmashNum, level.CurSmashCageNum);
            break;
        case ChapterTargetType::FlyDistance:
            // Without a fly model the number keeps its last value, which at first is the whole
            // target distance.
            if (FlyShootModel::self) {
                remainDisNum->setNumber(chapter.targetDis - FlyShootModel::self->showDis);
            }
            break;
        // These goals have no figure to follow, so what showDetials set up stays as it is.
        case ChapterTargetType::Resuce_Boss:
        case ChapterTargetType::Reach_End:
            break;
    }
}

void TopTaskShow::UpdateWaves(const ChapterContrl& chapter) {
    const int wave = ChapterMgr::self->CurResucedEnemyWaveNum;
    if (std::exchange(wavenum, wave) != wave) {
        // The present wave counts as still to come: of 5 waves, wave 1 shows 5 and wave 5 shows 1,
        // and a wave 6 would give 0 but is held at 1. While the level reports wave 0 nothing pops,
        // and the full total stays.
        Pop(*waveNums, std::max(chapter.resuceAnimalModeNums - wave + 1, 1));
    }
    // Stands outside the change test, so a win hides the group even when the wave number stands
    // still.
    if (Data::self->isGameWin) {
        resuceAnimalWaveTF->Hide();
    }
}

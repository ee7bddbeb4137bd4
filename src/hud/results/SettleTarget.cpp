/*
 * Writes the three goal lines of a result, marks those that were met, and counts a chapter's
 * stars. showSettleTarget resets the lines, fills in their text for a chapter or an endless run,
 * and only then reveals them in turn. The star count is static and works from the selected chapter
 * and the time used, so it needs no lines on screen.
 */
#include "hud/results/SettleTarget.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "flow/chapters/ChapterGoal.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/EndLessModeMgr.h"
#include "state/Data.h"

REGISTER(SettleTarget, Component, FIELDS(targetList, targetTexts, targetGet));

namespace {

constexpr int kLineCount = 3;
constexpr float kLineDelay = 0.1f;
constexpr int kEndlessRescues = 2;

/// The lines after the first each ask for a time.
int SecondsAllowed(int line) {
    return ChapterMgr::self->SelectedChapter().levelStarsCondition[line].conditionNum;
}

Color Opaque(Color color) {
    color.a = 1;
    return color;
}

}  // namespace

void SettleTarget::OnLoaded(const Json& source) {
    if (targetList.Count() != kLineCount || targetTexts.Count() != kLineCount || targetGet.Count() != kLineCount) {
        source.Fail("the goals need three lines, each with a text and a mark");
    }
}

void SettleTarget::OnCreate() {
    // The two colours are read here, before hideTransform and WriteChapterLines overwrite the text
    // colours they come from.
    noColor = Opaque(targetTexts[0]->color);
    getColor = Opaque(targetTexts[1]->color);
}

int SettleTarget::getSettleTarget(bool success) {
    if (!success) {
        return 0;
    }
    // The win itself is worth one star and each time limit adds one on its own. With limits of 60
    // and 40 seconds, a win in 50 gives 2 stars.
    int stars = 1;
    for (int line = 1; line < kLineCount; ++line) {
        if (Data::self->passGameUseTime <= static_cast<float>(SecondsAllowed(line))) {
            ++stars;
        }
    }
    return stars;
}

void SettleTarget::showSettleTarget(bool success, bool endLess) {
    hideTransform();
    if (endLess) {
        WriteEndlessLines();
    } else {
        WriteChapterLines(success);
    }
    Run(showAni());
}

void SettleTarget::hideTransform() {
    for (int line = 0; line < kLineCount; ++line) {
        targetGet[line]->Hide();
        targetList[line]->Hide();
        // The chapter lines only ever set the colour of a met goal, so without this reset a line
        // would keep it from an earlier showing.
        targetTexts[line]->color = noColor;
    }
}

void SettleTarget::WriteEndlessLines() {
    // The run is dereferenced unchecked, so an EndLessModeMgr has to exist when endLess is passed.
    const EndLessModeMgr& run = *EndLessModeMgr::Instance;
    targetTexts[0]->SetText(fmt::format("1.前进{}米", ToInt(run.moveDistance)));
    targetTexts[1]->SetText(fmt::format("2.通过第{}站", run.waveNum));
    targetTexts[2]->SetText(fmt::format("3.拯救{}个小坏蛋", kEndlessRescues));
}

void SettleTarget::WriteChapterLines(bool success) {
    targetTexts[0]->SetText("1." + GoalOf(ChapterMgr::self->SelectedChapter()));
    targetTexts[0]->color = getColor;
    targetGet[0]->SetActive(success);
    for (int line = 1; line < kLineCount; ++line) {
        const int seconds = SecondsAllowed(line);
        targetTexts[line]->SetText(fmt::format("{}.在{}秒内过关", line + 1, seconds));
        if (success && Data::self->passGameUseTime < static_cast<float>(seconds)) {
            targetGet[line]->Show();
            targetTexts[line]->color = getColor;
        }
    }
}

Routine SettleTarget::showAni() {
    for (const Ref<Object>& line : targetList) {
        line->Show();
        // The wait follows each line, so they appear at 0, 0.1 and 0.2 seconds.
        co_await Data::self->GameDelayTime(kLineDelay);
    }
}

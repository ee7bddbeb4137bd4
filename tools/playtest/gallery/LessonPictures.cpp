#include "flow/boot/InitSet.h"
#include "flow/story/PanelStoryDialog.h"
#include "flow/teach/PanelTeach.h"
#include "hud/GamePanel.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"

namespace {

constexpr float kEntranceSeconds = 6;

void EnterFirstChapter(Playtest& game) {
    // Levels for other pictures are started without their stories.
    InitSet::self->beCancleDialog = false;
    ChapterStart().Run(game);
    game.RunFor(kEntranceSeconds);
    while (PanelStoryDialog::bePanelActive()) {
        PanelStoryDialog::self->BtnTouch();
    }
}

/// The skill lesson: a plain box, the finger and a lifted button. The result panels end the earlier lessons for good.
void TeachSkill(Playtest& game) {
    EnterFirstChapter(game);
    PanelTeach::OpenPanel(TeachEnum::Teach_Tank1_Skill, GamePanel::self->playerSkillBtn[GamePanel::kTankSkill], 0);
}

/// The wrecking king's line of the first chapter's opening, a foe on the right.
void TellStory(Playtest& game) {
    EnterFirstChapter(game);
    StoryDialogMgr::self->SetInit();
    PanelStoryDialog::OpenPanel(0, DialogPath::Path_ChapterStart);
    PanelStoryDialog::self->BtnTouch();
    PanelStoryDialog::self->BtnTouch();
}

const LivePanel kLesson("PanelTeach", TeachSkill);
const LivePanel kStory("PanelStoryDialog", TellStory);

}  // namespace

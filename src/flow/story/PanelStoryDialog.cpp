/*
 * Plays one scene at a time. OpenPanel asks StoryDialogMgr for a scene that is due, Play marks and
 * keeps it, and ShowNextDialogIndex steps through its lines, driven by the timer in MoveOnAfter or
 * by BtnTouch. After the last line SetDialogEnd leaves the panel and starts whatever the scene's
 * path leads to. ReadySpeakers may run beforehand and marks nothing as played.
 */
#include "flow/story/PanelStoryDialog.h"

#include <set>

#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Canvas.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/effects/DoDialogAni.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/results/PanelGameSuccess.h"
#include "state/Data.h"

RECORD(DialogTF, FIELDS(dialogRole, dialogText));
REGISTER(PanelStoryDialog, StackedPanel, FIELDS(dialogDetailsTF), STATE(self, dialogListIndex),
         CALLS(OpenPanel, BtnTouch));

void PanelStoryDialog::OnLoaded(const Json& source) {
    // Slots are found by casting a DialogRole to an index. Role_Virus is the last, with the value
    // 7, so there must be eight; a role added after it changes this count.
    if (dialogDetailsTF.Count() != static_cast<int>(DialogRole::Role_Virus) + 1) {
        source.Fail("the story needs a slot for each speaker");
    }
}

bool PanelStoryDialog::OpenPanel(int chapterI, DialogPath dialogPath) {
    if (Data::self->isDirectStart || !StoryDialogMgr::self) {
        return false;
    }
    StroyDialog* scene = StoryDialogMgr::self->beShowDialog(chapterI, dialogPath);
    if (!scene || !FindOrCreate()) {
        return false;
    }
    self->Play(*scene);
    return true;
}

void PanelStoryDialog::ReadySpeakers(int chapterI) {
    if (!StoryDialogMgr::self || !FindOrCreate()) {
        return;
    }
    // The endless run comes in as -1, and -1 + 1 matches the rows whose chapterI is 0.
    const DialogPath opening = chapterI < 0 ? DialogPath::Path_EndLessStart : DialogPath::Path_ChapterStart;
    std::set<DialogRole> speakers;
    for (const StroyDialog& scene : StoryDialogMgr::self->storyDialog) {
        if (scene.chapterI == chapterI + 1 && scene.dialogPath == opening && !scene.isSeen) {
            for (const DialogDetails& line : scene.dialogList) {
                speakers.insert(line.roleType);
            }
        }
    }
    if (speakers.empty()) {
        return;
    }
    Canvas::Ready(self->Owner());
    for (const DialogRole speaker : speakers) {
        Canvas::Ready(*self->dialogDetailsTF[static_cast<int>(speaker)].dialogRole);
    }
}

void PanelStoryDialog::Play(StroyDialog& scene) {
    // This marks the manager's own row, so beShowDialog passes over the scene until SetInit clears
    // the mark.
    scene.beShow = true;
    stroyDialog = scene;
    dialogListIndex = -1;
    Owner().Show();
    ShowNextDialogIndex();
}

void PanelStoryDialog::ShowNextDialogIndex() {
    StopAllRoutines();
    if (++dialogListIndex >= stroyDialog.dialogList.Count()) {
        SetDialogEnd();
        return;
    }
    for (const DialogTF& slot : dialogDetailsTF) {
        slot.dialogRole->Hide();
    }
    const DialogDetails& line = stroyDialog.dialogList[dialogListIndex];
    const DialogTF& speaker = dialogDetailsTF[static_cast<int>(line.roleType)];
    speaker.dialogRole->Show();
    typist = speaker.dialogText;
    typist->SetDialogStr(line.dialogTx);
    SoundEffectMgr::self->SetPlayEffectAC(line.dialogAudioClip);
    Run(MoveOnAfter(line.delaytime));
}

Routine PanelStoryDialog::MoveOnAfter(float seconds) {
    co_await Data::self->GameDelayTime(seconds);
    ShowNextDialogIndex();
}

void PanelStoryDialog::SetDialogEnd() {
    dialogListIndex = -1;
    exitPanel();
    switch (stroyDialog.dialogPath) {
        case DialogPath::Path_ChapterEnd:
            PanelGameSuccess::OpenPanel(false);
            break;
        case DialogPath::Path_FlySky:
            ChapterMgr::self->ShowFlyShootModel();
            break;
        case DialogPath::Path_FlyMoveTeach:
            FlyShootModel::FlyPartnerIn();
            break;
        case DialogPath::Path_EndLessStart:
            // The row counts chapters from 1 and SetShowDialogFlag from 0, so the endless run's 0
            // goes in as -1.
            StoryDialogMgr::self->SetShowDialogFlag(stroyDialog.chapterI - 1);
            break;
        default:
            break;
    }
}

void PanelStoryDialog::BtnTouch() {
    // A press during typing completes the text and leaves the line's timer running; the next press
    // moves on.
    if (dialogListIndex >= 0 && typist && typist->IsTyping()) {
        typist->SetDialogOver();
    } else {
        ShowNextDialogIndex();
    }
}

void PanelStoryDialog::Update() {
    if (Input::KeyPressed(Key::J)) {
        BtnTouch();
    }
}

/*
 * Holds the table of scenes and picks the one that is due. Each scene has two marks: beShow, which
 * the panel sets and SetInit clears, and isSeen, which is kept in Store. SetShowDialogFlag turns
 * the first into the second and saves the whole table.
 */
#include "flow/story/StoryDialogMgr.h"

#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "flow/boot/InitSet.h"
#include "state/Data.h"

ENUM(DialogPath, Path_Null, Path_ChapterStart, Path_ChapterEnd, Path_WqProvocation, Path_FlySky, Path_WqEscape,
     Path_WqAppear, Path_FlyMoveTeach, Path_EndLessStart);
ENUM(DialogRole, Role_Qv, Role_Bwe, Role_Vyr, Role_VRK, Role_GTDW, Role_Wq, Role_DDZ, Role_Virus);
RECORD(DialogDetails, FIELDS(roleType, dialogTx, delaytime, dialogAudioClip));
RECORD(StroyDialog, FIELDS(chapterI, dialogPath, dialogList, BeShowAgain));
REGISTER(StoryDialogMgr, Component, FIELDS(storyDialog), STATE(self), CALLS(SetInit));

namespace {

// The key is the row's place in the table, so inserting or reordering rows would hand stored marks
// to other scenes.
std::string KeyOf(int row) {
    return fmt::format("beShowDialogFlag{}", row);
}

}  // namespace

void StoryDialogMgr::Start() {
    // Data may have started before this existed.
    if (Data::self) {
        Data::self->LoadDialogFlags();
    }
}

StroyDialog* StoryDialogMgr::beShowDialog(int chapterI, DialogPath dialogPath) {
    if (InitSet::self && InitSet::self->beCancleDialog) {
        return nullptr;
    }
    for (StroyDialog& scene : storyDialog) {
        // The first match in table order wins. Either mark rules a scene out.
        if (scene.chapterI == chapterI + 1 && scene.dialogPath == dialogPath && !scene.isSeen && !scene.beShow) {
            return &scene;
        }
    }
    return nullptr;
}

void StoryDialogMgr::SetInit() {
    for (StroyDialog& scene : storyDialog) {
        scene.beShow = false;
    }
}

void StoryDialogMgr::SetShowDialogFlag(int chapterI) {
    for (StroyDialog& scene : storyDialog) {
        // Scenes with BeShowAgain are never marked as seen, so they come due again after SetInit.
        if (scene.chapterI == chapterI + 1 && scene.beShow && !scene.BeShowAgain) {
            scene.isSeen = true;
        }
    }
    SaveDialogFlag();
}

void StoryDialogMgr::GetDialogFlag() {
    for (int row = 0; row < storyDialog.Count(); ++row) {
        storyDialog[row].isSeen = Store::GetInt(KeyOf(row)) == 1;
    }
}

void StoryDialogMgr::SaveDialogFlag() {
    for (int row = 0; row < storyDialog.Count(); ++row) {
        Store::SetInt(KeyOf(row), storyDialog[row].isSeen ? 1 : 0);
    }
}

#include "flow/story/StoryDialogMgr.h"

#include "engine/reflect/Register.h"

REGISTER(StoryDialogMgr, Component, STATE(self));

void StoryDialogMgr::GetDialogFlag() {
    NotYetWritten("StoryDialogMgr::GetDialogFlag");
}

void StoryDialogMgr::SaveDialogFlag() {
    NotYetWritten("StoryDialogMgr::SaveDialogFlag");
}

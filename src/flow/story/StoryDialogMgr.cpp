#include "flow/story/StoryDialogMgr.h"

#include "engine/reflect/Register.h"
#include "state/Data.h"

REGISTER(StoryDialogMgr, Component, STATE(self));

void StoryDialogMgr::Start() {
    // Data may have started before this existed.
    if (Data::self) {
        Data::self->LoadDialogFlags();
    }
}

void StoryDialogMgr::GetDialogFlag() {
    NotYetWritten("StoryDialogMgr::GetDialogFlag");
}

void StoryDialogMgr::SaveDialogFlag() {
    NotYetWritten("StoryDialogMgr::SaveDialogFlag");
}

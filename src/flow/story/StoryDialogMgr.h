#pragma once

#include "engine/scene/Component.h"

/// The table of story scenes, and which of them have been seen.
class StoryDialogMgr : public Component {
public:
    static inline Ref<StoryDialogMgr> self;

    void GetDialogFlag();
    void SaveDialogFlag();
    void SetShowDialogFlag(int /*chapterI*/) { NotYetWritten("StoryDialogMgr::SetShowDialogFlag"); }
    void SetInit() { NotYetWritten("StoryDialogMgr::SetInit"); }

private:
    void OnCreate() override { self = this; }
    void Start() override;
};

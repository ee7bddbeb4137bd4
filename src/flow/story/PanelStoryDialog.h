#pragma once

#include "engine/scene/Component.h"

/// The moment that a scene belongs to.
enum class DialogPath {
    Path_Null,
    Path_ChapterStart,
    Path_ChapterEnd,
    Path_WqProvocation,
    Path_FlySky,
    Path_WqEscape,
    Path_WqAppear,
    Path_FlyMoveTeach,
    Path_EndLessStart
};

/// Plays a scene of the story.
class PanelStoryDialog : public Component {
public:
    static bool OpenPanel(int /*chapterI*/, DialogPath) { return NotYetWritten("PanelStoryDialog::OpenPanel"); }
};

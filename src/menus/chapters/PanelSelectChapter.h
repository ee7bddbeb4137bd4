#pragma once

#include "framework/ui/Panel.h"

class ChaptersMap;

/// The hub on which the player picks a chapter.
class PanelSelectChapter : public Panel<PanelSelectChapter> {
public:
    Ref<ChaptersMap> chapterMap;

    static void OpenPanel(bool /*isFromCJQv*/) { NotYetWritten("PanelSelectChapter::OpenPanel"); }
};

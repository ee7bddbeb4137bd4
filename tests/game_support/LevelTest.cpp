#include "tests/game_support/LevelTest.h"

#include "flow/boot/InitSet.h"
#include "flow/chapters/ChapterMgr.h"

void LevelTest::StartLevel(int chapterIndex, const std::string& children) {
    // Nobody is there to tap through the story, the lessons and the offers.
    InitSet::self->beCancleDialog = true;
    InitSet::self->beCancleTeach = true;
    InitSet::self->beUnTryRole = true;
    WriteContent(
        "scenes/EmptyRoad.json",
        fmt::format(R"({{ "base": "level/chapter", "with": {{ "length": {} }}, "children": {} }})", kLength, children));
    ChapterMgr& chapters = *ChapterMgr::self;
    chapters.chaptersCtrl[chapterIndex].chapterName = "EmptyRoad";
    chapters.GameStart = false;
    Data::self->selectChapterI = chapterIndex;
    chapters.loadGameLevel(chapterIndex);
    RunUntil([&] { return chapters.GameStart; });
}

void LevelTest::RunUntil(const std::function<bool()>& isDone, float seconds) {
    for (float waited = 0; !isDone(); waited += kFrame) {
        ASSERT_LT(waited, seconds) << "waited in vain";
        RunFrames(1);
    }
}

/*
 * Starts a generated level and measures it frame by frame. StartLevel swaps a chapter's scene for
 * a written one, then waits in RunUntil, which counts game time in steps of kFrame.
 */
#include "tests/game_support/LevelTest.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/Model.h"
#include "flow/boot/InitSet.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/ui/OnTheScreen.h"
#include "player/plane/FollowC.h"

namespace {

/// The highest pixel on the screen of the models at and below it.
float HighestPixel(const Object& body) {
    const Camera& camera = *Camera::Main();
    // A body without models leaves this at minus infinity, so the caller's gap is infinite and its
    // minimum unchanged.
    float top = -kInfinity;
    for (const Ref<Model>& model : body.GetAllInChildren<Model>()) {
        for (const Vertex& vertex : model->ReadMesh().vertices) {
            top = std::max(top, camera.WorldToScreenPoint(model->Owner().TransformPoint(vertex.position)).y);
        }
    }
    return top;
}

}  // namespace

void LevelTest::StartLevel(int chapterIndex, const std::string& children) {
    // Nobody is there to tap through the story, the lessons and the offers.
    InitSet::self->beCancleDialog = true;
    InitSet::self->beCancleTeach = true;
    InitSet::self->beUnTryRole = true;
    // Doubled braces print as single ones. `children` goes in verbatim, so it must be a valid JSON
    // array.
    WriteContent(
        "scenes/EmptyRoad.json",
        fmt::format(R"({{ "base": "level/chapter", "with": {{ "length": {} }}, "children": {} }})", kLength, children));
    ChapterMgr& chapters = *ChapterMgr::self;
    chapters.chaptersCtrl[chapterIndex].chapterName = "EmptyRoad";
    // A flag still true from an earlier level would end the wait below at once.
    chapters.GameStart = false;
    Data::self->selectChapterI = chapterIndex;
    chapters.loadGameLevel(chapterIndex);
    RunUntil([&] { return chapters.GameStart; });
}

void LevelTest::RunUntil(const std::function<bool()>& isDone, float seconds) {
    for (float waited = 0; !isDone(); waited += kFrame) {
        // A failed assertion leaves only this function; the caller runs on.
        ASSERT_LT(waited, seconds) << "waited in vain";
        RunFrames(1);
    }
}

void LevelTest::ClosestOfThePlanesBarOverIt(float& closest, float seconds) {
    closest = kInfinity;
    const FollowC& plane = *FollowC::self;
    for (float waited = 0; waited < seconds; waited += kFrame) {
        RunFrames(1);
        const std::optional<Rect> bar = OnTheScreen::ShownPixels(*plane.MyHPTF);
        ASSERT_TRUE(bar) << "the bar is shown";
        // Screen y grows upwards: a bar bottom at 300 over a model top at 290 gives 10, a top at
        // 305 gives -5.
        closest = std::min(closest, bar->min.y - HighestPixel(*plane.bodies[0]));
    }
}

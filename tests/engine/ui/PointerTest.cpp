/*
 * Follows presses, moves and releases to the objects that handle them. A shared pad template binds
 * its events to a static list of notes, and the tests compare the joined notes, so that the order
 * of events is checked as well as their number. Reading the notes empties them, which lets a test
 * check one gesture after another. Further tests ask directly which object lies on top at a place
 * and what can be tapped.
 */
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiProbe.h"
#include "tests/engine/ui/UiTest.h"

/// Notes what content binds to it.
struct PointerNotes {
    static inline std::vector<std::string> notes;

    static void Note(std::string note) { notes.push_back(std::move(note)); }
    static std::string Take() { return Join(std::exchange(notes, {}), " "); }
};

RECORD(PointerNotes, CALLS(Note));

namespace {

class PointerTest : public UiTest {
protected:
    PointerTest() {
        // The notes are static and outlive a test, so leftovers are dropped first. The pad binds
        // dragging and hovering only on request, which lets tests cover objects without such
        // handlers.
        PointerNotes::Take();
        WriteContent("templates/pad.json", R"({
            "params": {"id": "a", "drags": false, "hovers": false},
            "name": "$id", "size": 100, "Image": {},
            "EventTrigger": {
                "down": {"call": "PointerNotes.Note", "args": ["${id}.down"]},
                "up": {"call": "PointerNotes.Note", "args": ["${id}.up"]},
                "click": {"call": "PointerNotes.Note", "args": ["${id}.click"]},
                "enter": {"if": "$hovers", "call": "PointerNotes.Note", "args": ["${id}.enter"]},
                "exit": {"if": "$hovers", "call": "PointerNotes.Note", "args": ["${id}.exit"]},
                "beginDrag": {"if": "$drags", "call": "PointerNotes.Note", "args": ["${id}.begin"]},
                "drag": {"if": "$drags", "call": "PointerNotes.Note", "args": ["${id}.drag"]},
                "endDrag": {"if": "$drags", "call": "PointerNotes.Note", "args": ["${id}.end"]}}})");
    }

    std::string HitName(Vec2 place) const {
        const Ref<Object> hit = Canvas::HitAt(PixelAt(place));
        return hit ? hit->Name() : "nothing";
    }
};

}  // namespace

TEST_F(PointerTest, TheTopHitFollowsOrderHierarchyAndWhatTakesHits) {
    // Both squares reach to 50, so (45, 45) lies in their corner. A transparent colour still takes
    // hits. Turned by 45 degrees, the later square misses the place, which is about 64 from the
    // middle, and the clip of 20 reaches only to 10. A nested canvas takes hits only with a
    // HitTester, and then by its order.
    const struct {
        std::string later;
        std::string hit;
    } cases[] = {
        {R"("Image": {})", "Later"},
        {R"("Image": {"color": "#00000000"})", "Later"},
        {R"("Image": {"raycastTarget": false})", "Earlier"},
        {R"("Image": {"enabled": false})", "Earlier"},
        {R"("Text": "words")", "Earlier"},
        {R"("Image": {}, "active": false)", "Earlier"},
        {R"("Image": {}, "scale": 0)", "Earlier"},
        {R"("Image": {}, "scale": [-1, 1, 1])", "Later"},
        {R"("Image": {}, "turn": [0, 0, 45])", "Earlier"},
        {R"("Image": {}, "CanvasGroup": {"takesHits": false})", "Earlier"},
        {R"("Image": {}, "Canvas": {"sortingOrder": 5})", "Earlier"},
        {R"("Image": {}, "Canvas": {"sortingOrder": -1}, "HitTester": {})", "Earlier"},
        {R"("Image": {}, "Canvas": {}, "HitTester": {})", "Later"},
        {R"("children": [{"size": 20, "ClipArea": {}, "children": [{"size": 100, "Image": {}}]}])", "Earlier"},
    };
    Add(R"({"name": "Earlier", "size": 100, "Image": {}})");
    for (const auto& [later, hit] : cases) {
        const Ref<Object> object = Add(R"({"name": "Later", "size": 100, )" + later + "}");
        EXPECT_EQ(HitName({45, 45}), hit) << later;
        // Left active, it would lie over the earlier square in the next case.
        object->Hide();
    }
    EXPECT_EQ(HitName({51, 0}), "nothing");
}

TEST_F(PointerTest, APressBubblesAndClicksOnlyIfItEndsOverTheSameHandler) {
    Add(R"({"base": "pad", "with": {"hovers": true}, "children": [{"at": [200, 0], "size": 50, "Image": {}}]})");
    // Pressing and hovering must work while the game's time stands still.
    Time::SetScale(0);
    // The child under the pointer has no handler, so its parent gets the press. The release is
    // over the parent itself, which is the same handler and so makes a click.
    Press({200, 0});
    Move({0, 0});
    Release();
    EXPECT_EQ(PointerNotes::Take(), "a.enter a.down a.up a.click");

    Press({0, 0});
    Move({0, 200});
    Release();
    EXPECT_EQ(PointerNotes::Take(), "a.down a.exit a.up");

    Move({0, 0});
    EXPECT_EQ(PointerNotes::Take(), "a.enter");
}

TEST_F(PointerTest, ADragSurvivesReparentingAndEndsAfterTheClick) {
    const Ref<Object> pad = Add(R"({"base": "pad", "with": {"drags": true}})");
    Press({0, 0});
    // A move of 2 is too short to begin a drag. The next one begins it and counts as its first
    // step, while the frames without movement below add none.
    Move({2, 0});
    EXPECT_EQ(PointerNotes::Take(), "a.down");
    Move({200, 0});
    pad->SetParent(Add(R"({"base": "ui/panel", "active": true})"));
    Move({20, 0});
    RunFrames(3);
    Release();
    EXPECT_EQ(PointerNotes::Take(), "a.begin a.drag a.drag a.up a.click a.end");
}

TEST_F(PointerTest, ADragOfTheParentTakesThePressAway) {
    // The child handles presses but not drags. Once the parent begins to drag, the child hears the
    // end of its press but no click, though the pointer may still be over it.
    Add(R"({"base": "pad", "with": {"id": "list", "drags": true}, "children": [{"base": "pad"}]})");
    Press({0, 0});
    Move({0, 20});
    Release();
    EXPECT_EQ(PointerNotes::Take(), "a.down list.begin a.up list.drag list.end");
}

TEST_F(PointerTest, TwoPointersWorkAtOnce) {
    Add(R"({"base": "pad", "with": {"id": "stick", "drags": true}, "at": [-200, 0]})");
    Add(R"({"base": "pad", "with": {"id": "fire", "hovers": true}, "at": [200, 0]})");
    Press({-200, 0});
    Press({200, 0}, 1);
    // The stick spans -250 to -150, so its release at -100 makes no click. The second pointer
    // clicks the other pad meanwhile, and that pad is also left when the pointer lifts.
    Move({-100, 0});
    Release(1);
    Release();
    EXPECT_EQ(PointerNotes::Take(),
              "stick.down fire.enter fire.down stick.begin stick.drag fire.up fire.click fire.exit stick.up stick.end");
}

TEST_F(PointerTest, ATargetThatGoesAwayWhileHeldHearsNoMore) {
    for (const auto goAway : {&Object::Hide, &Object::Destroy}) {
        const Ref<Object> pad = Add(R"({"base": "pad", "with": {"drags": true}})");
        Press({0, 0});
        // The pad goes away in the middle of a press, after which neither the move nor the release
        // may reach it.
        std::invoke(goAway, *pad);
        RunFrames(1);
        Move({30, 0});
        Release();
        EXPECT_EQ(PointerNotes::Take(), "a.down");
    }
}

TEST_F(PointerTest, AButtonCallsItsBindingAndListenersButNotWhenDeadOrInACopy) {
    const Ref<Object> outer = Add(R"({"base": "pad", "with": {"id": "outer"}})");
    const Ref<Object> object =
        Spawn(R"({"base": "pad", "Button": {"onClick": {"call": "PointerNotes.Note", "args": ["bound"]}}})", outer);
    object->Get<Button>()->onClick.AddListener([] { PointerNotes::Note("listener"); });
    Tap({0, 0});
    EXPECT_EQ(PointerNotes::Take(), "a.down a.up a.click bound listener");

    // The copy lies over the original and takes the tap. It keeps the binding from the content but
    // not the listener added in code.
    const Ref<Object> copy = object->Copy(outer);
    Tap({0, 0});
    EXPECT_EQ(PointerNotes::Take(), "a.down a.up a.click bound");

    Press({0, 0});
    // Disabled during the press, the button still hears the release but makes no click. The tap
    // after that reaches nobody: the disabled button does not let it through to the outer pad.
    copy->Get<Button>()->interactable = false;
    Release();
    Tap({0, 0});
    EXPECT_EQ(PointerNotes::Take(), "a.down a.up");
}

TEST_F(PointerTest, TheProbeSeesWhatIsCovered) {
    const Ref<Object> button = Add(R"({"base": "ui/button", "with": {"label": "Go"}})");
    // This button lies beyond the right edge of the canvas, at 480, so it is not among the
    // tappable ones.
    Add(R"({"base": "ui/button", "at": [900, 0]})");
    EXPECT_TRUE(UiProbe::Reaches(PixelAt({0, 0}), *button->Find("Label")));
    EXPECT_THAT(UiProbe::Tappable(), testing::ElementsAre(button));

    const Ref<Object> dialog = Add(R"({"base": "ui/dialog", "active": true})");
    EXPECT_FALSE(UiProbe::Reaches(PixelAt({0, 0}), *button));
    EXPECT_THAT(UiProbe::Tappable(), testing::ElementsAre(dialog->Find("Card/Close")));
}

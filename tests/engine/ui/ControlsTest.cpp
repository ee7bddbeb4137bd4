/*
 * Works the ready-made controls as a player would, with injected presses, moves, wheel turns and
 * typed text, and then reads their values and the objects they show or move. Listeners collect
 * what toggles and input fields report, so that a missing or repeated report is noticed too. The
 * scroll tests share one list and reckon with its sizes.
 */
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTest.h"

namespace {

class ControlsTest : public UiTest {
protected:
    /// A window 200 high on rows that are 500 high together.
    Ref<ScrollView> AddList() {
        // Ten cells of 50 without spacing make the 500, so the offset can go from 0 to 500 - 200 =
        // 300.
        const Ref<Object> list = Add(R"({"base": "ui/scroll_list", "with": {"cell": [240, 50], "spacing": 0},
            "edit": {"Content": {"children": [{"each": 10, "base": "ui/button"}]}}})");
        RunFrames(1);
        return list->Get<ScrollView>();
    }
};

}  // namespace

TEST_F(ControlsTest, AToggleHandsItsValueToBindingsAndTellsOnlyOfChanges) {
    const Ref<Object> object = Add(R"({"base": "ui/toggle", "children": [{"name": "Lamp", "active": false}],
        "with": {"change": {"call": "Object.SetActive", "on": "Lamp"}}})");
    std::vector<bool> changes;
    object->Get<Toggle>()->onValueChanged.AddListener([&](bool isOn) { changes.push_back(isOn); });
    EXPECT_FALSE(object->Find("On")->IsActive());
    Tap({0, 0});
    EXPECT_TRUE(object->Find("Lamp")->IsActive());
    EXPECT_TRUE(object->Find("On")->IsActive());
    EXPECT_FALSE(object->Find("Off")->IsActive());
    // The tap has already switched it on, so this call changes nothing and must not be reported.
    object->Get<Toggle>()->SetIsOn(true);
    object->Get<Toggle>()->SetIsOn(false);
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderFollowsThePointerUnlessItIsOnlyABar) {
    const Ref<Slider> slider = Add(R"({"base": "ui/slider"})")->Get<Slider>();
    Press({-50, 0});
    EXPECT_NEAR(slider->fill->FillAmount(), 0.25f, 1e-3f);
    // The pointer is now past the slider's end and well above it. The held press still moves the
    // handle, and the value stops at 1.
    Move({300, 90});
    Release();
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_THAT(PlaceOf(slider->handle->Owner()), IsAt(100, -1));

    slider->interactable = false;
    Press({0, 0});
    Move({-50, 0});
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(ControlsTest, AnInputFieldTakesWholeCharactersWhileSelected) {
    const Ref<InputField> field = Add(R"({"base": "ui/input_field", "with": {"limit": 3}})")->Get<InputField>();
    std::vector<std::string> finished;
    std::vector<std::string> submitted;
    field->onEndEdit.AddListener([&](std::string text) { finished.push_back(text); });
    field->onSubmit.AddListener([&](std::string text) { submitted.push_back(text); });
    const auto type = [&](const std::string& text) {
        Input::InjectText(text);
        RunFrames(1);
    };
    type("x");
    Tap({0, 0});
    EXPECT_TRUE(field->placeholder->IsActive()) << "the hint says what to type until something is typed";
    // The first backspace finds nothing to erase and the second takes back a whole character, not
    // a byte of it. The limit of 3 then drops the fourth character, and the return ends the entry,
    // so the last letter is lost.
    type("\ba坦克\b车长\nz");
    EXPECT_EQ(field->label->text, "a坦车");
    EXPECT_FALSE(field->placeholder->IsActive());
    EXPECT_THAT(finished, testing::ElementsAre("a坦车"));
    EXPECT_FALSE(Input::IsTextEntryOn());

    Tap({0, 0});
    EXPECT_TRUE(Input::IsTextEntryOn());
    // Hiding the field ends text entry without reporting an end of editing: the lists checked
    // below hold no entry for it.
    field->Owner().Hide();
    EXPECT_FALSE(Input::IsTextEntryOn());
    field->Owner().Show();
    Tap({0, 0});
    type("\b");
    EXPECT_EQ(field->GetText(), "a坦");
    Tap({300, 300});
    EXPECT_THAT(finished, testing::ElementsAre("a坦车", "a坦"));
    EXPECT_THAT(submitted, testing::ElementsAre("a坦车")) << "only a return submits";
}

TEST_F(ControlsTest, AListIsDraggedFlungAndSpringsBack) {
    const Ref<ScrollView> view = AddList();
    Press({0, -50});
    Move({0, 30});
    // Held still for a second, the pointer has no speed left to fling the list, which stays at 30
    // + 50 = 80. The quick drag below carries on past 80 + 20.
    RunSeconds(1);
    Release();
    RunSeconds(1);
    EXPECT_NEAR(view->Offset(), 80, 0.1f);

    Press({0, 0});
    Move({0, 20});
    Release();
    RunSeconds(3);
    EXPECT_GT(view->Offset(), 130);

    view->ScrollTo(0);
    Press({0, 50});
    Move({0, -50});
    // Pulled 100 beyond its start, the list follows only in part, and springs back once released.
    EXPECT_THAT(view->Offset(), testing::AllOf(testing::Lt(-10), testing::Gt(-90)));
    Release();
    RunSeconds(1);
    EXPECT_NEAR(view->Offset(), 0, 1e-3f);
}

TEST_F(ControlsTest, TheWheelAndTheScrollbarMoveAListWithinItsEnds) {
    const Ref<ScrollView> view = AddList();
    Move({0, 0});
    Input::InjectWheel(-20);
    RunFrames(1);
    EXPECT_NEAR(view->Offset(), 300, 0.1f);
    // The handle takes 200 / 500 of the bar's 200, so it is 80 high and at the end has its middle
    // at -100 + 40 = -60. It can travel 120 for an offset of 300, so the drag by 60 below takes
    // off 150.
    EXPECT_THAT(PlaceOf(view->scrollbar->handle->Owner()), IsAt(125, -60));

    Press({125, -90});
    Move({125, -30});
    Release();
    EXPECT_NEAR(view->Offset(), 150, 0.1f);

    // Three rows of 50 fit into the window, which leaves nothing to scroll.
    for (int i = 0; i < 7; ++i) {
        view->content->Owner().Child(i)->Hide();
    }
    RunSeconds(1);
    EXPECT_NEAR(view->Offset(), 0, 1e-3f);
    EXPECT_FALSE(view->scrollbar->Owner().IsActive());
}

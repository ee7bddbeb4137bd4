/*
 * Tests how panels open, stack, take the back key and close again. Closing must return what
 * opening took: the pause, the place in the drawing order and the entry in the UI manager's list
 * of back actions. The fixture writes a small counting panel as content and sends real key and
 * pointer input through the engine, so clicks and the back key take the same way as in the game.
 * Later tests cover the grid, icons, pointer targets, forms and entrance animations.
 */
#include "framework/ui/Panel.h"

#include "engine/content/ContentCheck.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiProbe.h"
#include "flow/boot/PanelLoading.h"
#include "framework/ui/FormBase.h"
#include "framework/ui/PanelBase.h"
#include "framework/ui/PanelInAni.h"
#include "framework/ui/UIMgrControl.h"
#include "framework/ui/UiDepth.h"
#include "tests/game_support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A whole panel, as the game writes them.
class PanelCounter : public Panel<PanelCounter> {
public:
    // Filled from the panel's JSON, where "add" names the child; the REGISTER line below makes the
    // field known.
    Ref<Object> add;
    int count = 0;

    void openPanel(int start) {
        // Shown before the count is set, so PausesGame sees the old count. That is 0 on the first
        // opening, which pauses, and 5 on the second, which does not.
        Owner().Show();
        count = start;
    }

private:
    void OnCreate() override { WhenClicked(add, &PanelCounter::Add); }
    bool PausesGame() const override { return count == 0; }

    void Add() { ++count; }
};

REGISTER(PanelCounter, StackedPanel, FIELDS(add));

namespace {

// Has no content file, so opening it must leave it inactive without an error.
class PanelAbsent : public Panel<PanelAbsent> {};

class PanelTest : public GameTest {
protected:
    PanelTest() {
        WriteContent("panels/PanelCounter.json", R"({"base": "ui/panel", "PanelCounter": {"add": "Add"}, "children": [
            {"name": "Add", "base": "ui/button"}, {"name": "Toy", "active": false, "Model": {}}]})");
    }

    void PressBack() {
        Input::InjectKey(Key::Escape, true);
        Input::InjectKey(Key::Escape, false);
        // Injected input is handled by running frames, so callers can check the result as soon as
        // this returns.
        RunFrames(2);
    }

    void Tap(const Object& object) {
        Input::InjectPress(UiProbe::ScreenRect(object)->Center());
        Input::InjectRelease();
        RunFrames(2);
    }

    /// An open panel whose back action only notes its screen id.
    Ref<Object> OpenScreen(UIPathEnum path) {
        const Ref<Object> panel = Spawn(R"({"base": "ui/panel", "UIMgrControl": {}})", ui->uiCanvas);
        panel->Get<UIMgrControl>()->pathEnum = path;
        // The action does not close the panel, so the same panel can answer the key several times.
        panel->Get<UIMgrControl>()->SetBtnBack([this, path] { backs.Add(path); });
        panel->Show();
        return panel;
    }

    Ref<UiMgr> ui = UiMgr::self;
    List<UIPathEnum> backs;
};

TEST_F(PanelTest, APanelIsMadeOnceAndGivesBackAllThatItTook) {
    EXPECT_FALSE(PanelCounter::bePanelActive());
    PanelCounter::OpenPanel(5);
    const Ref<PanelCounter> first = PanelCounter::self;
    EXPECT_EQ(first->count, 5);
    EXPECT_EQ(first->Get<Canvas>()->sortingOrder, 2);
    // The model inside the panel is drawn one step above the panel's canvas. It is inactive, so
    // the search must include hidden objects.
    EXPECT_EQ(first->Owner().GetInChildren<Model>(Hidden::Include)->sortingOrder, 3);
    EXPECT_EQ(Time::Scale(), 0);
    // A panel opened through its class does not count as open under its name in the UI manager.
    EXPECT_FALSE(ui->IsPanelOpen("PanelCounter"));

    // By now it would not ask for a pause, but it still holds one.
    PressBack();
    EXPECT_FALSE(PanelCounter::bePanelActive());
    EXPECT_EQ(Time::Scale(), 1);
    // Back at 0, the depth counter shows that the panel returned its places in the drawing order.
    EXPECT_EQ(UiDepth::self->PanelDepthOrder, 0);
    EXPECT_TRUE(ui->PanelAction.empty());

    PanelCounter::OpenPanel(7);
    EXPECT_EQ(PanelCounter::self, first);
    EXPECT_EQ(Time::Scale(), 1);

    PanelAbsent::OpenPanel();
    EXPECT_FALSE(PanelAbsent::bePanelActive());
}

TEST_F(PanelTest, ClicksShareOneGateWhichOpensAgainDuringAPause) {
    PanelCounter::OpenPanel(0);
    const Ref<PanelCounter> panel = PanelCounter::self;
    Tap(*panel->add);
    // The second tap falls into the closed gate and is dropped, so the count stays at 1.
    Tap(*panel->add);
    EXPECT_EQ(panel->count, 1);
    // The panel was opened with a count of 0 and holds the game paused, so the gate has to reopen
    // on the real clock.
    RunSeconds(0.6f);
    Tap(*panel->add);
    EXPECT_EQ(panel->count, 2);
}

/// A panel that closes out of turn takes its own back action, and the panel above it keeps the key.
TEST_F(PanelTest, APanelClosedOutOfTurnTakesOnlyItsOwnBackAction) {
    const Ref<Object> shop = OpenScreen(UIPathEnum::Path_Shop);
    const Ref<Object> vip = OpenScreen(UIPathEnum::Path_Vip);
    PressBack();
    shop->Hide();
    PressBack();
    EXPECT_THAT(backs, ElementsAre(UIPathEnum::Path_Vip, UIPathEnum::Path_Vip));
    EXPECT_EQ(ui->PanelAction.Count(), 1);
    vip->Hide();
    EXPECT_TRUE(ui->PanelAction.empty());
    shop->Show();
    vip->Show();
    // Vip is on top and closes first this time, so the key must fall to the shop below it.
    vip->Hide();
    PressBack();
    EXPECT_THAT(backs, ElementsAre(UIPathEnum::Path_Vip, UIPathEnum::Path_Vip, UIPathEnum::Path_Shop));
    EXPECT_EQ(UIPathMgr::Instance->GetCurPath().itemName, "商城");
    EXPECT_EQ(UIPathMgr::Instance->GetPath(33).itemName, "无尽结算");
    // An id of 99 gives the entry with id 1 instead of failing.
    EXPECT_EQ(UIPathMgr::Instance->GetPath(99).itemId, 1);
}

TEST_F(PanelTest, TheBackKeyWaitsForTheLoadingScreenAndTheMonthlyOffer) {
    WriteContent("panels/PanelMonthTips.json", R"({"base": "ui/panel"})");
    OpenScreen(UIPathEnum::Path_Shop);
    ui->panelLoading->Owner().Show();
    PressBack();
    ui->panelLoading->Owner().Hide();
    ui->OpenPanel("PanelMonthTips", {}, true);
    const Ref<Object> offer = ui->uiCanvas->Children().Last();
    // The offer starts at size zero and grows to full size, which must work even at a time scale
    // of 0, as set below.
    EXPECT_EQ(offer->LocalScale(), kZero);
    PressBack();
    // Neither press has reached the shop: the first met the loading screen and the second the
    // offer.
    EXPECT_TRUE(backs.empty());

    Time::SetScale(0);
    RunSeconds(0.4f);
    EXPECT_EQ(offer->LocalScale(), kOne);
    ui->HidePanel("PanelMonthTips");
    PressBack();
    EXPECT_EQ(backs.Count(), 1);
}

TEST_F(PanelTest, AShownPanelAndPooledTemplatesOfOneNameAreContentErrors) {
    WriteContent("panels/Eager.json", R"({"base": "ui/panel", "active": true})");
    WriteContent("templates/a/pea.json", R"({"active": false})");
    WriteContent("templates/b/pea.json", R"({"active": false})");
    // Both templates end in "pea". The pool tells originals apart by name, so two of one name
    // would be mixed up.
    WriteContent("templates/peas.json", R"({"LoadPrefabs": {"panelPrefabs": ["@a/pea", "@b/pea"]}})");
    EXPECT_THROW(ui->GetPanel("Eager"), ContentError);
    const std::vector<std::string> errors = ContentCheck::RunAll();
    EXPECT_THAT(errors, Contains(HasSubstr("Eager")));
    EXPECT_THAT(errors, Contains(HasSubstr("b/pea is named")));
}

TEST_F(PanelTest, AGridGrowsByWholeRows) {
    const Ref<Object> cell = Spawn(R"({"size": 10})");
    const Ref<Object> grid = Spawn(R"({"size": [50, 210], "GridLayout": {"cellSize": [80, 100], "spacing": [5, 10]}})");
    UiMgr::CreatPackage(*cell, *grid, 0, 6, 3, 0.5f, 210, "Cell");
    // Six cells in three columns make two rows: 2 * 100 + 10 = 210. That just fits the given
    // height, so the grid keeps its size.
    EXPECT_EQ(grid->Get<RectTransform>()->Size(), Vec2(50, 210));
    UiMgr::CreatPackage(*cell, *grid, 6, 1, 3, 0.5f, 210, "Cell");
    EXPECT_EQ(grid->Child(6)->Name(), "Cell6");
    // The seventh cell opens a third row: 3 * 100 + 2 * 10 = 320 high and 3 * 80 + 2 * 5 = 250
    // wide.
    EXPECT_EQ(grid->Get<RectTransform>()->Size(), Vec2(250, 320));
    // The grid grew by 110 and moves down by half of that, which is 55.
    EXPECT_EQ(grid->LocalPosition(), Vec3(0, -55, 0));
}

TEST_F(PanelTest, IconsAreFoundWithOrWithoutTheirFolder) {
    EXPECT_EQ(ui->GetItemIcon("icons/coin").Name(), "icons/coin");
    EXPECT_EQ(ui->GetItemIcon("coin").Name(), "icons/coin");
    // "oin" is the end of "coin", so a mere comparison of endings would wrongly find it.
    EXPECT_FALSE(ui->GetItemIcon("oin"));
}

TEST_F(PanelTest, DecorationsLetPointersThroughButControlsDoNot) {
    const Ref<Object> panel = Spawn(R"({"children": [
        {"name": "Button", "Image": {}, "Button": {}, "children": [{"name": "Icon", "Image": {}}]},
        {"name": "Slider", "Slider": {}, "children": [{"name": "Knob", "Image": {}}]}]})");
    UiDepth::ChangeRaycastTarget(*panel);
    EXPECT_TRUE(panel->Find("Button")->Get<Image>()->raycastTarget);
    EXPECT_FALSE(panel->Find("Button/Icon")->Get<Image>()->raycastTarget);
    // A part below a slider keeps its pointer target, while the icon in a button loses it and lets
    // the press through to the button.
    EXPECT_TRUE(panel->Find("Slider/Knob")->Get<Image>()->raycastTarget);
}

TEST_F(PanelTest, AFormIgnoresTheBackKeyAndGivesBackItsPlacesWhenDestroyed) {
    const Ref<FormBase> form = Spawn(R"({"base": "ui/panel", "FormBase": {}})", ui->uiCanvas)->Get<FormBase>();
    form->Owner().Show();
    PressBack();
    // Closing is refused until BeDestroyClose is set, and the form keeps its back action
    // meanwhile.
    EXPECT_FALSE(form->DestroyClose());
    EXPECT_EQ(ui->PanelAction.Count(), 1);

    form->BeDestroyClose = true;
    EXPECT_TRUE(form->DestroyClose());
    // The object is gone only after a frame has run, and the reference then reads as empty.
    RunFrames(1);
    EXPECT_FALSE(form);
    EXPECT_TRUE(ui->PanelAction.empty());
    EXPECT_EQ(UiDepth::self->PanelDepthOrder, 0);
}

/// Notes what reaches it.
struct ListeningPanel : PanelBase {
    List<std::string> heard;

    void OnButtonClick(Object& pressed) override { heard.Add(pressed.Name()); }
    void BtnBack() override { heard.Add("back"); }
};

TEST_F(PanelTest, APanelBaseHearsItsButtonsAndTheBackKey) {
    const Ref<Object> screen =
        Spawn(R"({"base": "ui/panel", "UIMgrControl": {}, "children": [{"name": "Draw", "base": "ui/button"}]})",
              ui->uiCanvas);
    const Ref<ListeningPanel> panel = screen->Add<ListeningPanel>();
    panel->AddBtnEventListener({screen->Find("Draw")});
    panel->SetBtnBack();
    screen->Show();
    Tap(*screen->Find("Draw"));
    PressBack();
    EXPECT_THAT(panel->heard, ElementsAre("Draw", "back"));
}

TEST_F(PanelTest, TheEndOfAnEntranceIsToldInEveryFrame) {
    const Ref<Object> card =
        Spawn(R"({"PanelInAni": {"inAni": "."}, "Animator": {"graph": {"states": {"In": {"length": 0.5}}}}})");
    int told = 0;
    card->Get<PanelInAni>()->SetInAni([&] { ++told; });
    RunSeconds(0.4f);
    EXPECT_EQ(told, 0);
    RunSeconds(0.2f);
    // The entrance is over by now. Starting the count again here shows that the callback comes
    // once a frame from then on, so it must bear being called repeatedly.
    told = 0;
    RunFrames(3);
    EXPECT_EQ(told, 3);
}

}  // namespace

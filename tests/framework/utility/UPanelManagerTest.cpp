/*
 * Opens, hides and backs out of panels through the panel manager and checks its stack, its map of
 * panels and the sorting orders it hands out. The fixture writes the panel templates and spawns
 * the two roots first, and only then does a test ask for the manager, which looks for panels under
 * those roots as it starts. The singleton is destroyed after each test so that the next begins
 * with an empty stack.
 */
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/utility/panels/ULanguage.h"
#include "framework/utility/panels/UPanelManager.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

class UPanelManagerTest : public EngineTest {
protected:
    UPanelManagerTest() {
        WritePanel("Shop", "普通界面");
        WritePanel("Bag", "普通界面");
        WritePanel("Ask", "弹窗界面");
        // Has no panel script, for the test that expects the manager to complain about it.
        WriteContent("templates/UIPrefabs/Plain.json", R"({"anchor": "Fill"})");
        Spawn(R"({"name": "Roots", "children": [{"name": "_NormalRoot", "anchor": "Fill"},
                                               {"name": "_PopupRoot", "anchor": "Fill"}]})");
    }

    // The manager would count the engine's shutdown as the end of the run.
    ~UPanelManagerTest() override { UPanelManager::DestorySingleton(); }

    // Inner's sorting order of 5 feeds the layer test, and Title's key feeds the language test.
    void WritePanel(const std::string& name, const std::string& type) {
        WriteContent("templates/UIPrefabs/" + name + ".json",
                     R"({"anchor": "Fill", "UPanelBase": {"panelType": ")" + type + R"("},
                         "children": [{"name": "Inner", "Canvas": {"sortingOrder": 5}},
                                      {"name": "Title", "ULanguageItem": {"key": "title"}, "Text": {}}]})");
    }

    void PressBack() {
        Input::InjectKey(Key::Escape, true);
        Input::InjectKey(Key::Escape, false);
        RunFrames(2);
    }

    static bool IsOpen(const std::string& name) {
        const auto& shown = manager->panelTransformMap;
        // A panel that was never opened or has been removed has no entry, so the map is asked
        // first.
        return shown.contains(name) && shown.at(name)->IsActive();
    }

    // Each test assigns this before using it, because the destructor has done away with the
    // previous manager.
    static inline Ref<UPanelManager> manager;
};

TEST_F(UPanelManagerTest, TheBackKeyClosesTheNewestPanelAndReopensTheNormalOneBelow) {
    manager = UPanelManager::Instance();
    manager->OpenPanel("Shop");
    manager->OpenPanel("Bag");
    manager->OpenPanel("Ask");
    EXPECT_EQ(World::Find("Roots/_PopupRoot/Ask"), manager->panelTransformMap["Ask"]);
    // Opening a panel only adds to the stack, newest last. That order is what lets the back key
    // return from Ask to Bag and then to Shop.
    EXPECT_THAT(manager->mShownPanelStack, ElementsAre("Shop", "Bag", "Ask"));

    PressBack();
    EXPECT_FALSE(IsOpen("Ask"));
    EXPECT_TRUE(IsOpen("Bag"));
    PressBack();
    EXPECT_THAT(manager->mShownPanelStack, ElementsAre("Shop"));
    EXPECT_TRUE(IsOpen("Shop"));

    int backs = 0;
    // A special back function takes the place of closing: it runs once and Shop stays open.
    manager->panelTransformMap["Shop"]->Get<UPanelBase>()->SetSpecialBackFunction([&] { ++backs; });
    PressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(IsOpen("Shop"));

    // With true the panel leaves the map as well as the stack. Without it the panel is kept, and
    // the language test relies on getting the same object back.
    manager->HidePanel("Shop", true);
    RunFrames(1);
    EXPECT_TRUE(manager->mShownPanelStack.empty());
    EXPECT_FALSE(manager->panelTransformMap.contains("Shop"));

    // A missing template and a template without a panel script are both reported in the log, and
    // the test goes on past them.
    manager->OpenPanel("Nowhere");
    manager->OpenPanel("Plain");
    EXPECT_TRUE(LogContains("找不到预制体UIPrefabs/Nowhere,请检查路径或名称"));
    EXPECT_TRUE(LogContains("Plain上没有面板脚本！"));
    TakeFaults();
}

TEST_F(UPanelManagerTest, PanelsAlreadyUnderTheRootsAreKnownFromTheStart) {
    const Ref<Object> map = Spawn(R"({"name": "Map", "UPanelBase": {}})", World::Find("Roots/_NormalRoot"));
    // An inactive panel is not counted as shown, so it must stay off the stack.
    Spawn(R"({"name": "Hidden", "active": false, "UPanelBase": {}})", World::Find("Roots/_NormalRoot"));
    manager = UPanelManager::Instance();
    EXPECT_THAT(manager->mShownPanelStack, ElementsAre("Map"));
    PressBack();
    EXPECT_FALSE(map->IsActive());
    EXPECT_TRUE(manager->mShownPanelStack.empty());
}

TEST_F(UPanelManagerTest, EachPanelIsLiftedAboveTheOpenOnesOfItsRootAndDropsBackWhenHidden) {
    manager = UPanelManager::Instance();
    manager->OpenPanel("Shop");
    const Ref<UPanelBase> shop = manager->panelTransformMap["Shop"]->Get<UPanelBase>();
    // Shop starts at 1 and lifts Inner from 5 to 6, which becomes the top of the root. Bag then
    // starts at 7 and its Inner reaches 5 + 7 = 12.
    EXPECT_EQ(shop->panelCanvas->sortingOrder, 1);
    EXPECT_EQ(shop->Owner().Find("Inner")->Get<Canvas>()->sortingOrder, 6);
    EXPECT_EQ(manager->GetPanelRootsLayer(UPanelType::普通界面), 6);

    manager->OpenPanel("Bag");
    const Ref<UPanelBase> bag = manager->panelTransformMap["Bag"]->Get<UPanelBase>();
    EXPECT_EQ(bag->panelCanvas->sortingOrder, 7);
    EXPECT_EQ(manager->GetPanelRootsLayer(UPanelType::普通界面), 12);

    manager->OpenPanel("Ask");
    // Popups count from their own base, so the 12 reached by the normal panels doesn't add to it.
    EXPECT_EQ(manager->GetPanelRootsLayer(UPanelType::弹窗界面), UPanelManager::kPopupBaseLayer + 6);

    manager->HidePanel("Bag");
    EXPECT_EQ(manager->GetPanelRootsLayer(UPanelType::普通界面), 6);
    // The lift is taken off again on hiding. Otherwise the orders would climb with each reopening.
    EXPECT_EQ(bag->panelCanvas->sortingOrder, 0);
}

TEST_F(UPanelManagerTest, APanelRereadsItsTextsWhenTheLanguageChangedWhileItWasHidden) {
    WriteContent("tables/Language/en.txt", "title=Shop");
    WriteContent("tables/Language/zh_Hans.txt", "title=商店");
    ULanguageManager::SetLanguage("en");
    manager = UPanelManager::Instance();
    manager->OpenPanel("Shop");
    RunFrames(1);
    const Ref<Text> title = manager->panelTransformMap["Shop"]->Find("Title")->Get<Text>();
    EXPECT_EQ(title->text, "Shop");

    manager->HidePanel("Shop");
    ULanguageManager::SetLanguage(SystemLanguage::ChineseSimplified);
    manager->OpenPanel("Shop");
    // No frame runs after OpenPanel, so the text has to be reread within that call.
    EXPECT_EQ(title->text, "商店");
}

TEST_F(UPanelManagerTest, ATipRisesAndGoesWhenItsTweenEnds) {
    manager = UPanelManager::Instance();
    manager->TipRoot = World::Find("Roots/_PopupRoot");
    // The model is inactive and its tween doesn't start by itself, so ShowTips has to wake the
    // copy and play it.
    manager->tipsPrefab = Spawn(R"({"active": false, "children": [{"Text": {}}],
                                    "TweenAnimation": {"kind": "Move", "to": [0, 80, 0], "duration": 0.2,
                                                       "relative": true, "autoPlay": false}})");
    manager->tipsStartPos = Vec3(0, 10, 0);
    manager->ShowTips("已保存");
    ASSERT_EQ(manager->TipRoot->Children().size(), 1);
    const Ref<Object> tip = manager->TipRoot->Children()[0];
    EXPECT_EQ(tip->GetInChildren<Text>()->text, "已保存");
    RunSeconds(0.4f);
    // The tween takes 0.2 seconds. A handle tests false once its object is destroyed, so the tip
    // is gone and not merely hidden.
    EXPECT_FALSE(tip);
}

}  // namespace

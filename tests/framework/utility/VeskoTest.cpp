/*
 * Checks a set of debugging and effect helpers: the log and its on-screen viewer, a frame rate
 * display, screen fades, texture scrolling and followers. Frames are run with fixed lengths, so
 * timings can be worked out by hand. Overlay buttons are tapped at points computed from the
 * overlay's own sizes. The log switches and the time scale are static, so the fixture sets the log
 * to plain lines before each test and restores everything after it.
 */
#include <array>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Model.h"
#include "framework/utility/VeskoCameraFade.h"
#include "framework/utility/VeskoComponents.h"
#include "framework/utility/VeskoLog.h"
#include "framework/utility/VeskoToolView.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using testing::StartsWith;

class VeskoTest : public EngineTest {
protected:
    VeskoTest() { VeskoLog::hasTime = false; }
    // Some tests close the log or change the time scale, and later tests would inherit that.
    ~VeskoTest() override {
        VeskoLog::hasTime = true;
        VeskoLog::Open();
        Time::SetScale(1);
    }

    /// A press and release at a point measured from the top left, as the overlays measure.
    void Tap(Vec2 point) {
        // Input counts height from the bottom, so a point 10 below the top of a screen 540 high is
        // pressed at 530. A frame runs between press and release so that the overlay sees both.
        Input::InjectPress({point.x, Screen::Height() - point.y});
        RunFrames(1);
        Input::InjectRelease();
        RunFrames(1);
    }

    std::vector<std::string> LogOf(auto write) {
        logLines.clear();
        write();
        return logLines;
    }
};

TEST_F(VeskoTest, TheLogBracketsEachItemAndExpandsLists) {
    const std::vector<int> empty;
    const std::array<int, 2> pair{1, 2};
    const List<List<int>> nested{{2, 3}};
    EXPECT_THAT(LogOf([] { VeskoLog::Log(); }), ElementsAre());
    EXPECT_THAT(LogOf([&] { VeskoLog::Log(empty); }), ElementsAre(EndsWith(" [List:] ")));
    EXPECT_THAT(LogOf([&] { VeskoLog::Log(pair); }), ElementsAre(EndsWith(" [Array: [1] , [2] ] ")));
    EXPECT_THAT(LogOf([] { VeskoLog::Log(nullptr); }), ElementsAre(EndsWith(" [Null] ")));
    // Each item has a space on either side of its brackets, so neighbours stand two spaces apart.
    // Lists put commas between their items and nest in the same way. Calling Log with no items
    // writes no line at all.
    EXPECT_THAT(LogOf([&] { VeskoLog::Warning("a", 3, nested); }),
                ElementsAre(EndsWith(" [a]  [3]  [List: [List: [2] , [3] ] ] ")));

    VeskoLog::hasTime = true;
    // The time itself can't be predicted, so only its shape and length are checked, against a
    // placeholder as long as a real stamp.
    EXPECT_THAT(
        LogOf([] { VeskoLog::Log("a"); }),
        ElementsAre(AllOf(StartsWith(" [a] [时间: "), testing::ContainsRegex("[0-9]{2}:[0-9]{2}\\.[0-9]{4}\\]$"),
                          SizeIs(std::string(" [a] [时间: mm:ss.ffff]").size()))));
    VeskoLog::Close();
    EXPECT_THAT(LogOf([] { VeskoLog::Log("a"); }), ElementsAre());
}

TEST_F(VeskoTest, TheViewerNumbersFiltersAndTrimsItsLines) {
    VeskoToolView::Show();
    VeskoToolView::Show();
    ASSERT_TRUE(VeskoToolView::instance);
    VeskoToolView& view = *VeskoToolView::instance;
    EXPECT_EQ(view.Owner().Name(), "VeskoLogView");
    VeskoLog::Log("one");
    view.logFindStr = "abc";
    // "one" came before the filter and took number 0. "xyz" doesn't contain abc, so it is dropped
    // without using up a number. An empty line passes the filter as 1, and "xabcx" follows as 2.
    view.LogSelf("xyz");
    view.LogSelf("");
    view.LogSelf("xabcx");
    EXPECT_EQ(view.logStr, "\n[0] [one] \n[1]\n[2]xabcx");

    view.logFindStr.clear();
    // One character over the limit sets off the trim, which happens before the new line is added.
    // With a limit of 1000, 1001 characters would become 501 and then gain the new line.
    view.logStr = std::string(VeskoToolView::kLogLength + 1, 'a');
    view.LogSelf("end");
    EXPECT_EQ(view.logStr.size(), VeskoToolView::kLogLength / 2 + 1 + std::string("\n[3]end").size());
    EXPECT_THAT(view.logStr, EndsWith("a\n[3]end"));

    // Lengths are counted in characters, and trimming never splits one.
    std::string wide;
    for (int i = 0; i <= VeskoToolView::kLogLength; ++i) {
        // This character takes three bytes in UTF-8, so counting bytes would trim at the wrong
        // length and might cut one in half.
        wide += "坦";
    }
    view.logStr = wide;
    view.LogSelf("end");
    EXPECT_EQ(DecodeUtf8(view.logStr).size(), VeskoToolView::kLogLength / 2 + 1 + std::string("\n[4]end").size());
    EXPECT_THAT(view.logStr, StartsWith("坦坦"));
}

TEST_F(VeskoTest, TheViewerButtonsCloseTheLogAndSetTheTimeScale) {
    VeskoToolView::Show();
    VeskoToolView& view = *VeskoToolView::instance;
    const float width = static_cast<float>(view.btnW);
    const float height = static_cast<float>(view.btnH);
    // Gives the middle of a button: column 1 in row 0 is one and a half widths across and half a
    // height down.
    const auto cell = [&](int column, int row) { return Vec2((column + 0.5f) * width, (row + 0.5f) * height); };
    VeskoLog::Log("one");

    Tap(cell(1, 0));
    EXPECT_EQ(view.type, ToolViewType::LOG);
    // The same cell means something else on each page: the first tap opened the log page, and here
    // it closes the log, which also empties the text and resets the counter.
    Tap(cell(1, 0));
    EXPECT_FALSE(VeskoLog::IsOpen());
    EXPECT_EQ(view.logStr, "");
    EXPECT_EQ(view.logCount, 0);
    Tap(cell(0, 0));
    Tap(cell(2, 0));
    EXPECT_EQ(view.type, ToolViewType::TIME_SCALE);
    Tap(cell(3, 1));
    EXPECT_EQ(Time::Scale(), 2);
    Tap(cell(2, 0));
    EXPECT_EQ(Time::Scale(), 0);
    // The viewer must still take taps at a time scale of 0, or nobody could get out of it.
    Tap(cell(1, 0));
    EXPECT_EQ(Time::Scale(), 1);

    Tap(cell(0, 0));
    Tap(cell(3, 0));
    Tap(cell(1, 0));
    EXPECT_TRUE(view.fpsObj);
    Tap(cell(0, 0));
    Tap(cell(0, 0));
    EXPECT_TRUE(view.isToolMini);
}

TEST_F(VeskoTest, FiveCornerTapsInARowToggleTheSpeedButtons) {
    const Ref<VeskoFPS> fps = Object::Create("fps")->Add<VeskoFPS>();
    const Vec2 corner = fps->labRec.min;
    for (int i = 0; i < 4; ++i) {
        Tap(corner);
    }
    // A tap elsewhere sets the count back to 0. The four earlier taps are lost, and five more in a
    // row are needed.
    Tap(Vec2(Screen::Width() / 2.0f, Screen::Height() / 2.0f));
    EXPECT_EQ(fps->touchNum, 0);
    Tap(corner);
    EXPECT_FALSE(fps->speedBln);
    for (int i = 0; i < 4; ++i) {
        Tap(corner);
    }
    EXPECT_TRUE(fps->speedBln);

    // Thirty frames of 0.05 seconds make 1.5 seconds, enough for a reading of 1 / 0.05 = 20.
    RunFrames(30, 0.05f);
    EXPECT_EQ(fps->fpsNum, 20);
}

TEST_F(VeskoTest, AFadeCoversTheScreenAndAFadeOutUncoversItAndSwitchesOff) {
    VeskoCameraFade& fade = *VeskoCameraFade::Instance();
    EXPECT_FALSE(fade.IsEnabled());
    auto& alpha = static_cast<VeskoCameraFadeAlpha&>(fade.FadeAction());
    // This default is for the fade out below. The fade in ignores it and takes 0.5 seconds: nine
    // frames make 0.45 and two more pass the end.
    fade.defDuration = 2;
    int inCount = 0;
    fade.FadeIn([&] { ++inCount; });
    RunFrames(9, 0.05f);
    EXPECT_EQ(inCount, 0);
    RunFrames(2, 0.05f);
    EXPECT_EQ(inCount, 1) << "a fade in without a duration takes half a second";
    EXPECT_FLOAT_EQ(alpha.alpha, 1);
    RunFrames(3, 0.05f);
    EXPECT_TRUE(fade.IsEnabled()) << "the covered screen stays covered";

    fade.FadeOut(nullptr);
    // Twenty frames are 1 of the 2 seconds, so half the cover is left. After 41 the screen is
    // clear, but the component stays enabled for one more frame before it switches off.
    RunFrames(20, 0.05f);
    EXPECT_NEAR(alpha.alpha, 0.5f, 1e-4f);
    RunFrames(21, 0.05f);
    EXPECT_NEAR(alpha.alpha, 0, 1e-4f);
    EXPECT_TRUE(fade.IsEnabled());
    RunFrames(1, 0.05f);
    EXPECT_FALSE(fade.IsEnabled());
}

TEST_F(VeskoTest, AFadeInOutRunsItsActionsBetweenTheTwoHalves) {
    VeskoCameraFade& fade = *VeskoCameraFade::Instance();
    std::vector<std::string> steps;
    fade.FadeInOut(
        0.2f, [&] { steps.push_back("covered"); }, [&] { steps.push_back("clear"); });
    // Each half takes 0.2 seconds. Five frames make 0.25, so the first action has run with the
    // screen covered and the fade has already turned to Out.
    RunFrames(5, 0.05f);
    EXPECT_THAT(steps, ElementsAre("covered"));
    EXPECT_EQ(fade.FadeAction().fadeType, VeskoCameraFadeType::Out);
    RunFrames(6, 0.05f);
    EXPECT_THAT(steps, ElementsAre("covered", "clear"));
    EXPECT_FALSE(fade.IsEnabled());
}

TEST_F(VeskoTest, TheTextureScrollWrapsOnceAtItsBounds) {
    const Ref<Object> strip = Object::Create("strip");
    Material material = Material::Create();
    material.SetMainTexture(Texture(Bitmap(1, 1)));
    material.SetMainTextureOffset({0.95f, -0.5f});
    strip->Add<Model>()->materials = {material};
    const Ref<VeskoUVAnim> scroll = strip->Add<VeskoUVAnim>();
    // In 0.1 seconds x goes from 0.95 to 1.05 and wraps to 0.05, while y goes from -0.5 to -1.1
    // and wraps to -0.1.
    scroll->offsetSpeed = {1, -6};
    RunFrames(1, 0.1f);
    EXPECT_NEAR(material.MainTextureOffset().x, 0.05f, 1e-4f);
    EXPECT_NEAR(material.MainTextureOffset().y, -0.1f, 1e-4f);
    // Removing the component puts the starting offset back, since the material outlives it and
    // would otherwise stay shifted.
    scroll->DestroyComponent();
    RunFrames(1);
    EXPECT_EQ(material.MainTextureOffset(), Vec2(0.95f, -0.5f));

    // With no model to scroll, the component switches itself off.
    const Ref<VeskoUVAnim> bare = Object::Create("bare")->Add<VeskoUVAnim>();
    RunFrames(1);
    EXPECT_FALSE(bare->IsEnabled());
}

TEST_F(VeskoTest, AFollowerCopiesOnlyItsAxesAndTheOneShotSettersReportWhatIsMissing) {
    const Ref<Object> target = Object::Create("target");
    target->SetPosition({1, 2, 3});
    target->SetEulerAngles({0, 90, 0});
    const Ref<Object> follower = Object::Create("follower");
    follower->SetPosition({7, 8, 9});
    const Ref<VeskoFollow> follow = follower->Add<VeskoFollow>();
    follow->target = target;
    // The follower keeps its own height of 8 and takes x, z and the rotation from the target.
    follow->isPosY = false;
    follow->SetFollow();
    EXPECT_THAT(follower->Position(), IsNear(Vec3(1, 8, 3)));
    EXPECT_THAT(follower->Forward(), IsNear(target->Forward()));

    RunFrames(1);
    // A follower that loses its target reports it in the log during the next frame.
    follow->target = nullptr;
    logLines.clear();
    RunFrames(1);
    EXPECT_TRUE(LogContains("跟随目标为空"));

    logLines.clear();
    Object::Create("no renderer")->Add<VeskoRenderQueue>();
    Object::Create("no animator")->Add<VeskoAnimator>()->PlayAnim();
    RunFrames(1);
    EXPECT_TRUE(LogContains("当前对象找不到 渲染对象"));
    EXPECT_TRUE(LogContains("找不到动画控制器"));
    TakeFaults();
}

}  // namespace

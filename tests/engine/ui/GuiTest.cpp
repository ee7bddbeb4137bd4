/*
 * Tests controls that are drawn and answered within one call. A sample component lays out the same
 * controls whenever OnGui is called and keeps their state in its own fields, which the tests read
 * after injecting input. Its coordinates run down from the top left.
 */
#include "engine/ui/Gui.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

/// A button and a field in a row, over a scroll view that holds a long red strip and a second button.
class SampleOverlay : public Component {
public:
    int clicks = 0;
    int innerClicks = 0;
    std::string filter;
    Vec2 scroll;

private:
    void OnGui() override {
        Gui::Row row({0, 0}, {100, 50});
        clicks += Gui::Button(row.Next(), "返回");
        Gui::TextField(row.Next(2), filter);
        // The view has a name because it must live to the end of the method: what is drawn
        // meanwhile is placed in its content, moved by the scroll and clipped to its area.
        const Gui::ScrollView view(Gui::Area(0, 100, 300, 200), scroll, {300, 500});
        Gui::DrawTexture(Gui::Area(200, 0, 100, 500), {}, Color{1, 0, 0, 1});
        innerClicks += Gui::Button(Gui::Area(0, 300, 100, 50), "LOG");
    }
};

REGISTER(SampleOverlay, Component, FIELDS(filter));

namespace {

class GuiTest : public EngineTest {
protected:
    /// The points are measured from the top left, as the overlay's are.
    void Drag(Vec2 from, Vec2 to) {
        // Input counts from the bottom of the screen, so the height is turned round.
        Input::InjectPress({from.x, Screen::Height() - from.y});
        RunFrames(1);
        Input::InjectMove({to.x, Screen::Height() - to.y});
        RunFrames(1);
        Input::InjectRelease();
        RunFrames(2);
    }

    void Tap(Vec2 point) { Drag(point, point); }

    void Type(const std::string& text) {
        Input::InjectText(text);
        RunFrames(1);
    }

    Ref<SampleOverlay> overlay = Spawn(R"({"SampleOverlay": {}})")->Get<SampleOverlay>();
};

TEST_F(GuiTest, AButtonNeedsBothThePressAndTheRelease) {
    Drag({50, 25}, {500, 25});
    Drag({500, 25}, {50, 25});
    EXPECT_EQ(overlay->clicks, 0);
    Tap({50, 25});
    EXPECT_EQ(overlay->clicks, 1);
}

TEST_F(GuiTest, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    Type("x");
    Tap({250, 25});
    EXPECT_TRUE(Input::IsTextEntryOn());
    Type("a坦克\bb");
    Tap({500, 25});
    Type("y");
    EXPECT_EQ(overlay->filter, "a坦b");
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST_F(GuiTest, AScrollViewMovesAndClipsItsContent) {
    // Unscrolled, the inner button would lie at 100 + 300 = 400, outside the view, which ends at
    // 300.
    Tap({50, 425});
    EXPECT_EQ(overlay->innerClicks, 0) << "the button lies below the view";
    // The content is as wide as the view, so only the 200 upwards count. The inner button then
    // lies from 200 to 250.
    Drag({150, 280}, {100, 80});
    EXPECT_EQ(overlay->scroll, Vec2(0, 200));
    Tap({50, 225});
    EXPECT_EQ(overlay->innerClicks, 1);

    const Bitmap picture = Graphics::TakePicture();
    const Pixel red{255, 0, 0, 255};
    EXPECT_EQ(picture.At(250, 105), red);
    EXPECT_NE(picture.At(250, 95), red);
    EXPECT_NE(picture.At(250, 305), red);

    // Another 280 would make 480, but the scroll ends at 500 - 200 = 300.
    Drag({150, 280}, {150, 0});
    EXPECT_EQ(overlay->scroll.y, 300);
}

}  // namespace

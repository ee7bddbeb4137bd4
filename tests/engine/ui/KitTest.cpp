/*
 * Shows a sheet of sample controls at three screen widths and checks that its buttons can be
 * tapped and that its texts are not shrunk below size 12.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "tests/engine/ui/UiTest.h"

using KitTest = UiTest;

TEST_F(KitTest, TheSampleSheetIsUsableAndReadableOnEveryShapeOfScreen) {
    const Ref<Object> sheet = Add(R"({"base": "ui/sample_sheet", "active": true})");
    for (const int width : {960, 1280, 1680}) {
        Resize(width, 720);
        // Asked anew after each resize, since the layout may have moved or covered a button.
        const List<Ref<Object>> tappable = UiProbe::Tappable();
        for (const Ref<Button>& button : sheet->GetAllInChildren<Button>()) {
            EXPECT_TRUE(tappable.Contains(button->Owner())) << width << button->Describe();
        }
        for (const Ref<Text>& text : sheet->GetAllInChildren<Text>()) {
            EXPECT_GE(text->Layout().fontSize, 12) << width << text->Describe();
        }
    }
}

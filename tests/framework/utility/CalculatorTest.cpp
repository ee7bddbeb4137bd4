/*
 * Types sums into the calculator panel and compares its display with the expected text. Most tests
 * turn characters into key indexes and call the panel directly, and the last one taps the keys on
 * the screen instead. The display and any pending sum carry over from one Press to the next until
 * the panel is cleared.
 */
#include "engine/platform/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiProbe.h"
#include "framework/ui/UiMgr.h"
#include "framework/utility/calculator/JiSuanQiPanel.h"
#include "tests/game_support/GameTest.h"

namespace {

class CalculatorTest : public GameTest {
protected:
    CalculatorTest() { panel->Owner().Show(); }

    int KeyIndex(char key) const {
        for (int i = 0; i < std::ssize(panel->calculatorList); ++i) {
            if (panel->calculatorList[i].name == std::string(1, key)) {
                return i;
            }
        }
        ADD_FAILURE() << "no key " << key;
        // ClickNu ignores an index of -1, so a missing key costs one failure and the remaining
        // keys are still pressed.
        return -1;
    }

    /// Presses one key for each character, and answers the display.
    std::string Press(std::string_view keys) {
        for (const char key : keys) {
            panel->ClickNu(KeyIndex(key));
        }
        return panel->showScreen->GetText();
    }

    void Tap(const Object& object) {
        Input::InjectPress(UiProbe::ScreenRect(object)->Center());
        Input::InjectRelease();
        RunFrames(2);
    }

    Ref<JiSuanQiPanel> panel = Spawn(R"({"base": "JiSuanQiPanel"})", UiMgr::self->uiCanvas)->Get<JiSuanQiPanel>();
};

TEST_F(CalculatorTest, TimesAndDivideGoFirstAndEqualOperatorsFromTheLeft) {
    // A sum that opens with an operator starts from 0, a second operator replaces the first, and
    // one left hanging before equals is dropped. Division cuts towards zero: 0-7/2 is 0 - 3 = -3.
    // In 9*9-1+2*3 the products go first, giving 81 - 1 + 6 = 86.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"12=", "12"},        {"2+3*4=", "14"}, {"7-2-1=", "4"}, {"7/2=", "3"}, {"8/2*3=", "12"},
        {"+5=", "5"},         {"5+*3=", "15"},  {"5+=", "5"},    {"=", "0"},    {"0-7/2=", "-3"},
        {"9*9-1+2*3=", "86"}, {"12+", "12+"},   {"*", "0*"},     {"12c", ""},   {"5-", "5-"},
    };
    for (const auto& [keys, shown] : cases) {
        SCOPED_TRACE(keys);
        panel->ClearCalculator();
        EXPECT_EQ(Press(keys), shown);
    }
}

TEST_F(CalculatorTest, AnyKeyAfterEqualsStartsAfresh) {
    EXPECT_EQ(Press("2+3="), "5");
    EXPECT_EQ(Press("4"), "4");
    EXPECT_EQ(Press("*2="), "8");
    EXPECT_EQ(Press("+1="), "1") << "an operator after equals starts from 0";
}

TEST_F(CalculatorTest, ADivisionByZeroOrAnOverflowShowsAnErrorAndNoNumber) {
    // Results and typed numbers must fit 32 bits: 2147483647 is the largest, and 99999999999 is
    // too long before anything is added. In 3-0/0+1 the error has to survive the keys that follow
    // it.
    const std::string_view cases[] = {"5/0=", "99999*99999=", "2147483647+1=", "99999999999=", "3-0/0+1="};
    for (const std::string_view keys : cases) {
        SCOPED_TRACE(keys);
        panel->ClearCalculator();
        EXPECT_EQ(Press(keys), JiSuanQiPanel::kErrorText);
        EXPECT_EQ(Press("1+1="), "2");
    }
    // Indexes outside the key list do nothing, so the last sum's 2 stays on display.
    panel->ClickNu(99);
    panel->ClickNu(-1);
    EXPECT_EQ(panel->showScreen->GetText(), "2");
}

TEST_F(CalculatorTest, TheKeysOnThePanelWorkIt) {
    const auto key = [&](char name) { return panel->Owner().Find("Card/Key" + std::to_string(KeyIndex(name))); };
    for (const char name : std::string_view("6*7=")) {
        Tap(*key(name));
    }
    EXPECT_EQ(panel->showScreen->GetText(), "42");
    Tap(*panel->Owner().Find("Card/Close"));
    EXPECT_FALSE(panel->Owner().IsShown());
}

}  // namespace

/*
 * Draws the editor's yes-or-no question about a charge and passes the choice to a callback. Show
 * creates the dialog when none is open and hands the text and callback to ShowPage. From then on
 * OnGui draws the page in each GUI pass until Choose closes it and answers.
 */
#include "services/pay/LTestPayConfirm.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Gui.h"
#include "framework/ui/UiMgr.h"

REGISTER(LTestPayConfirm, Component, STATE(title));

namespace {

constexpr int kButtonGap = 20;

Rect PixelArea(int x, int y, int width, int height) {
    return Gui::Area(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                     static_cast<float>(height));
}

}  // namespace

void LTestPayConfirm::Show(std::string text, ChoiceCallback onCallback) {
    if (!instance) {
        // Building must run OnCreate, which sets `instance`, before the call below uses it.
        Templates::Build("services/test_pay_confirm", {}, UiMgr::self->uiCanvas);
    }
    instance->ShowPage(std::move(text), std::move(onCallback));
}

void LTestPayConfirm::ShowPage(std::string text, ChoiceCallback onCallback) {
    title = std::move(text);
    OnChooseResult = std::move(onCallback);
    inited = true;
}

void LTestPayConfirm::OnGui() {
    if (!inited) {
        return;
    }
    const int width = Screen::Width();
    const int height = Screen::Height();
    const int left = width / 3;
    const int top = height / 5 * 2;
    const int titleHeight = height / 10;
    const int buttonWidth = width / 5;
    const auto button = [&](int column, std::string_view label) {
        // At a screen width of 1200 the buttons are 240 wide, so column 0 starts at 400 and column
        // 1 at 660.
        const int x = left + column * (buttonWidth + kButtonGap);
        return Gui::Button(PixelArea(x, top + titleHeight, buttonWidth, height / 20), label);
    };

    Gui::Label(PixelArea(left, top, width / 2, titleHeight), title);
    if (button(0, "取消")) {
        Choose(false);
    } else if (button(1, "确认")) {
        Choose(true);
    }
}

void LTestPayConfirm::Choose(bool isConfirmed) {
    // The answer may lead to another charge, which needs a dialog of its own.
    instance = nullptr;
    // Keeps OnGui from taking a second answer if the object is still around for another pass.
    inited = false;
    Owner().Destroy();
    OnChooseResult(isConfirmed);
}

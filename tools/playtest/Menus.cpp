#include "playtest/Menus.h"

#include <array>

#include "engine/platform/Input.h"

namespace {

/// A panel's intro has ended and its buttons take presses after this long.
constexpr float kSettle = 1.5F;

constexpr std::array kClosers = {
    "PanelSevenLogin/Card/Close", "PanelBanHao/Card/Close",     "PanelVideoGift/Card/Shut",
    "ShowGet_Window/Close",       "PanelMonthGift/Card/Cancel", "PanelMonthTips/Card/No",
};

}  // namespace

bool IsShown(const std::string& path) {
    return static_cast<bool>(Playtest::FindShown(path));
}

bool TryTap(Playtest& game, const std::string& path) {
    const Ref<Object> shown = Playtest::FindShown(path);
    if (!shown) {
        return false;
    }
    try {
        game.Tap(*shown);
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

void PressBack(Playtest& game) {
    Input::InjectKey(*KeyFromName("back"), true);
    game.RunFrame();
    Input::InjectKey(*KeyFromName("back"), false);
    game.RunFrame();
}

void CloseOffers(Playtest& game) {
    for (bool closed = true; closed;) {
        closed = false;
        for (const char* closer : kClosers) {
            if (TryTap(game, closer)) {
                game.RunFor(kSettle);
                closed = true;
            }
        }
    }
}

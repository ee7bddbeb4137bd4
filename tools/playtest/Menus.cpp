#include "playtest/Menus.h"

#include <array>

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace {

/// A panel's intro has ended and its buttons take presses after this long.
constexpr float kSettle = 1.5F;

/// Pop-ups that come up by themselves, and the screens on which the back key does nothing.
constexpr std::array kClosers = {
    "PanelSevenLogin/Card/Close", "PanelBanHao/Card/Close", "PanelVideoGift/Card/Shut", "ShowGet_Window/Close",
    "PanelMonthGift/Card/Cancel", "PanelMonthTips/Card/No", "PanelBossGoal/Card/Close", "PartnerPanel/TopBar/Back",
};

}  // namespace

bool IsShown(const std::string& path) {
    return static_cast<bool>(Playtest::FindShown(path));
}

List<Ref<Object>> ShownPanels() {
    List<Ref<Object>> panels;
    for (const Ref<Canvas>& canvas : World::All<Canvas>()) {
        if (Canvas::Outermost(canvas->Owner()) != canvas) {
            panels.Add(canvas->Owner());
        }
    }
    return panels;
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
    // A pop-up that does not go when it is closed, or that comes back at once, must not hold the player for ever.
    constexpr int kMostRounds = 10;
    bool closed = true;
    for (int round = 0; closed && round < kMostRounds; ++round) {
        closed = false;
        for (const char* closer : kClosers) {
            if (TryTap(game, closer)) {
                game.RunFor(kSettle);
                closed = true;
            }
        }
    }
}

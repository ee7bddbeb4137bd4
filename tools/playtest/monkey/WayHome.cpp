#include "playtest/monkey/WayHome.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/ui/UiProbe.h"
#include "framework/time/TimeScale.h"
#include "hud/GamePanel.h"
#include "menus/main/PanelMainMenu.h"
#include "playtest/Menus.h"
#include "playtest/Registry.h"
#include "playtest/bot/Bot.h"
#include "state/Data.h"

namespace {

constexpr float kLongestToMainMenu = 20;
constexpr float kSettle = 1.5F;

/// While the leaving buttons are not there, as in a cut-scene, the bot plays on for this long.
constexpr float kPlayBeforeLeaving = 10;

/// The buttons that lead on towards a hub, wherever they are shown; those that leave a level last, in their order.
constexpr std::array kWaysOn = {
    "UserAgreementPanel/Card/Accept",   "comic/Skip",
    "PanelSuccess/WayOn/Next",          "PanelFail/WayOn/Next",
    "PanelEndLessSettle/WayOn/Home",    "GamePanel/GiveUp/Card/Retreat",
    "GamePanel/PauseDialog/Card/Leave", "GamePanel/Pause",
};

bool IsAtHub() {
    return IsShown("PanelSelectTank") || IsShown("PanelSelectPlane");
}

bool IsAtMainMenu() {
    return PanelMainMenu::self && PanelMainMenu::self->IsInView();
}

bool IsLevelRunning() {
    return Data::self && Data::self->beGameRunning && GamePanel::bePanelActive();
}

std::string PanelNames() {
    std::string names;
    for (const Ref<Object>& panel : ShownPanels()) {
        names += (names.empty() ? "" : ", ") + std::string(panel->Name());
    }
    return names;
}

std::string Tappable() {
    std::string paths;
    for (const Ref<Object>& object : UiProbe::Tappable()) {
        paths += (paths.empty() ? "" : ", ") + object->Path();
    }
    return paths;
}

/// One step towards a hub.
void StepOn(Playtest& game) {
    CloseOffers(game);
    for (const char* way : kWaysOn) {
        if (TryTap(game, way)) {
            game.RunFor(kSettle);
            return;
        }
    }
    // A level that the bot sees as ended, as under a result panel, goes on below.
    if (IsLevelRunning() && !Bot(game).Play(kPlayBeforeLeaving)) {
        return;
    }
    // The start button wants the terms ticked.
    if (IsAtMainMenu() && !PanelMainMenu::IsPrivacySure() && TryTap(game, "Middle/Agree")) {
        return;
    }
    if (IsAtMainMenu() && PanelMainMenu::self->canClick && TryTap(game, "Middle/Start")) {
        game.RunFor(kSettle);
        return;
    }
    PressBack(game);
    game.RunFor(kSettle);
}

/// From a hub, the back key must lead to the main menu, through whatever pop-ups come up on the way.
std::optional<std::string> CheckHub(Playtest& game) {
    if (TimeScale::GetCurIsPause()) {
        return "the pause is held at a hub";
    }
    const bool isThere = game.RunUntil(
        [&game] {
            if (IsAtMainMenu()) {
                return true;
            }
            CloseOffers(game);
            PressBack(game);
            game.RunFor(kSettle);
            return false;
        },
        kLongestToMainMenu);
    return isThere ? std::nullopt
                   : std::optional<std::string>("the back key does not lead from a hub to the main menu");
}

}  // namespace

std::optional<std::string> WayHome::Go(Playtest& game) {
    const double start = Time::PreciseRealNow();
    while (Time::PreciseRealNow() - start < kPatience) {
        if (IsAtHub()) {
            game.RunFor(kSettle);
            return CheckHub(game);
        }
        StepOn(game);
    }
    return "no way back to a hub within five game minutes; shown: " + PanelNames() + "; taking presses: " + Tappable();
}

namespace {

/// So that a script can show that a screen has a way home.
const Command kHome("home", "goes home as the monkey does, to the main menu; fails where the monkey would be stuck",
                    [](Playtest& game, Arguments&) {
                        if (const std::optional<std::string> why = WayHome::Go(game)) {
                            throw std::runtime_error(*why);
                        }
                    });

}  // namespace

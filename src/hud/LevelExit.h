#pragma once

#include <functional>

#include "engine/scene/Routine.h"

/// The way out of a level, for the HUD and every result panel:
///
///     GamePanel::ClosePanel();
///     Run(LevelExit::StartGoBackCapter([this] { exitPanel(); }));
class LevelExit {
public:
    using Action = std::function<void()>;

    /// Ends the level and unloads it behind the loading screen; then closes the caller's panel and opens a menu. Run
    /// it on that panel. The menu music starts unless the player is only going round for another fight.
    static Routine StartGoBackCapter(Action closePanel, Action openMenu = OpenTankScreen, bool keepsMusic = false);

    static void OpenTankScreen();
};

#pragma once

#include <string>

#include "state/Data.h"
#include "tests/support/EngineTest.h"

/// An EngineTest that can bring the game up. Write content or stored values first, then call Boot.
class UnbootedGameTest : public EngineTest {
protected:
    /// Forgets what the game keeps for a whole run, outside its world: services, tables, listeners, the item store.
    UnbootedGameTest();

    /// For tests that revive a role themselves: the relive offer, which would pause the game, stays away.
    void LeaveOutReliveOffer() { WriteContent("panels/PanelGameRelive.json", R"({"base": "ui/panel"})"); }

    /// Puts `boot/Kept` and the three pools into play, runs their first frame, and reads the saved game.
    void Boot();

    /// Stops the engine and boots again on the same data folder. The game's statics are not reset.
    void Reboot();

    /// Applies the start-up settings over the defaults: the switches outlive a test, so none is left from the last.
    static void Configure(const std::string& settings);

    static int ItemCount(int itemId);
    static void SetItemCount(int itemId, int count);
};

/// The game as it stands behind the main menu, on a new save.
class GameTest : public UnbootedGameTest {
protected:
    GameTest() { Boot(); }
};

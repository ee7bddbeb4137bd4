#pragma once

#include "playtest/Arguments.h"
#include "playtest/Playtest.h"

/// Closes every menu and dialog.
void ClosePanels();

/// Puts away what a running level has spawned, and closes the HUD and the panels over it. Its scene stays.
void LeaveLevel();

/// A chapter and the roles to play it with.
struct ChapterStart {
    int chapter = 0;
    int tank = 0;
    int plane = 0;
    int level = 1;  // of both roles

    /// Takes "N [--tank T] [--plane P] [--level L]". The level is by default that of the chapter's enemies.
    static ChapterStart Take(Arguments& arguments);

    /// Leaves the level that is running, or boots the game if need be. Then it makes the save fit, with whole roles,
    /// and runs the game's own level start until the roles are in place.
    void Run(Playtest& game) const;

    /// All of that but the level start: the chapter is only selected.
    void Prepare(Playtest& game) const;
};

#pragma once

#include "playtest/Playtest.h"

/// Takes a game that has just been launched on a fresh save far into the game, with the game's own code: many chapters
/// passed with stars, every role owned and raised, half the cards and partners, coins and diamonds. It ends at the main
/// menu, as a returning player sees it.
void MakeAdvancedSave(Playtest& game);

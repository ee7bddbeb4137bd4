#pragma once

#include <string>

#include "playtest/Playtest.h"

// How a player who wants none of the offers finds a way through the menus.

bool IsShown(const std::string& path);

/// The panels that are shown: the canvases inside the outermost one.
List<Ref<Object>> ShownPanels();

/// Taps what is shown and takes presses; answers whether it could.
bool TryTap(Playtest& game, const std::string& path);

/// One press and release of the back key.
void PressBack(Playtest& game);

/// Closes the pop-ups that come up over the way on, with the buttons that close them: never one that buys or plays a
/// video. It gives up on those that do not go.
void CloseOffers(Playtest& game);

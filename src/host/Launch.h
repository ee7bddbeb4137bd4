#pragma once

#include <string>
#include <string_view>

#include "host/LocalHost.h"

/// Throws, naming the option, unless `scene` is empty or the name of a scene.
void CheckSceneName(const std::string& scene);

/// Starts the game on a running engine: the one start-up that the window and playtest share.
/// An empty `scene`, or one of the menus', means the first scene of "config/game", which leads to the title. Throws
/// when the content is faulty.
void LaunchGame(const std::string& scene, HostManner manner);

/// Whether the menus, and nothing of a level, are shown in that scene.
bool IsMenuScene(std::string_view scene);

/// Whether the screen stands as still as a menu's: the menus are shown, a fight stands under its pause or under a
/// panel that stops it or holds it (the endless mode's chest, a won boss challenge's reward), or the first chapter
/// waits for the player to steer through its move lesson.
bool StandsStill();

#pragma once

#include <optional>
#include <string>

#include "playtest/Playtest.h"

/// What decides whether the monkey is stuck, in one place.
///
/// The monkey is stuck when, from where it stands, a player who knows the game cannot get back to a hub or finish the
/// level within five game minutes: the bot plays a running level to its result, and elsewhere the way on is tapped
/// (the agreement, the comic, the result panels, the main menu's start), known pop-ups are closed, and otherwise the
/// back key is pressed. A full-screen movie or a loading screen is no hindrance while it plays on within that time.
/// Once at a hub, the pause must be free and the back key must lead on to the main menu within twenty seconds.
///
/// The way home is tried at set times in a run, when nothing on screen has taken a press for a minute, and at the end.
namespace WayHome {

constexpr float kPatience = 5 * 60;

/// Goes home from where the game stands, and ends at the main menu. Answers why it could not, if it could not.
std::optional<std::string> Go(Playtest& game);

}  // namespace WayHome

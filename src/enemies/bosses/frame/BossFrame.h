#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "flow/chapters/ChapterContrl.h"

class Biont;

/// The steps that boss fights are made of. Boss strings them together for the ground bosses; the others, which are no
/// Enemy, pick the ones that they need.
namespace BossFrame {

// The bar

/// The hit points of one layer of the bar in the running chapter; `fallback` if the chapter does not say.
int LayerSize(BossType bossType, int fallback);

/// Logs a layer size that needs more layers than the bar can number.
void CheckLayerCount(int hp, int layerSize);

void ShowBar(const Biont& boss, int layerSize, ChapterBossEnum bossEnum);

// The entrance

/// Takes the tank from the player. `reason` goes to the log.
void TakeControl(std::string_view reason);

/// Puts the partner on stand-by and disables the buttons.
void HoldPartnerAndButtons();

/// Undoes it, and leaves the tank to the boss.
void ReleasePartnerAndButtons();

/// Undoes both.
void ReleasePlayer();

/// The time at which a boss that sets off now stands `viewsAhead` view widths before the tank.
float WalkInEndTime(Vec3 bossPosition, float speed, float viewsAhead);

/// The same, for a boss that sets no doors of its own: it stops short of the view's far edge by `halfLength`, so that
/// it stands whole in the picture also where the tank is near that edge.
float WalkInEndTimeInView(Vec3 bossPosition, float speed, float viewsAhead, float halfLength);

/// Where such a boss stops.
float WalkInStopInView(float viewsAhead, float halfLength);

/// Rolls the tank back over `seconds` where it stands too near to a boss that will stand at `bossZ`, `halfLength`
/// long each way, so that he stops before it rather than on it.
void MakeRoomBefore(float bossZ, float halfLength, float seconds);

/// Holds the camera on one view width, which ends `doorDistance` beyond the boss.
void CloseArena(Vec3 bossPosition, float doorDistance);

}  // namespace BossFrame

#pragma once

#include <string>

/// A movie that fills the screen while the game stands still: no updates, no clocks, and none of the game's sounds.
namespace FullScreenMovie {

/// Starts a file of the asset folder. This frame runs to its end, and the game's next one comes after the movie; at
/// once, if the file is missing.
void Play(const std::string& assetName, bool endsOnTouch);
bool IsPlaying();

// For the engine's frame:

/// Takes the place of the game's frame, and its input.
void Advance(float realSeconds);
void Stop();

}  // namespace FullScreenMovie

#pragma once

#include <string>
#include <vector>

/// The mixer. Until a program opens it nothing is synthesised or heard, and the game runs just the same.
namespace Audio {

inline constexpr int kListeningRate = 32000;

/// Plays through the sound device. If there is none, it stays closed and says nothing.
void OpenDevice();

/// Mixes for `Listen` in place of a device.
void OpenLoopback();
/// The next seconds of the loopback mix: left and right in turn, from -1 to 1.
std::vector<float> Listen(float seconds);
/// The clips that have started in the loopback mix since the last call, in order and each as often as it started: a
/// listener tells one click from two by them. The sound device keeps no such list.
std::vector<std::string> TakeStartedClips();

bool IsOpen();

/// Lets go of the sounds that were cut short once they have faded out. Once a frame.
void EndFrame();

/// Scales all that is heard, from 0 to 1: also movies, and the sources that templates carry.
void SetMasterVolume(float volume);

/// Holds all that sounds now until `Resume`. What starts later is heard.
void Suspend();
void Resume();

/// Stops the whole device while the program runs no frames, so that sound and game stay in step.
void SetDevicePaused(bool paused);

/// For the engine's shutdown, once all sources are gone.
void Close();

}  // namespace Audio

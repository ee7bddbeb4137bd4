#pragma once

#include <memory>
#include <string>
#include <string_view>

/// A scene load that was asked for.
struct SceneLoad {
    std::string name;
    float progress = 0;  // 0 to 1
    bool isDone = false;
};

/// Replaces the objects in play by those of "scenes/NAME.json". Kept objects stay.
/// An unknown name throws at once; a faulty file leaves the old scene in place.
namespace Scenes {

bool Exists(std::string_view name);

/// At once. Not for use inside a frame.
void LoadNow(std::string_view name);

/// At the start of the next frame.
void Load(std::string_view name);

/// Over a fixed number of frames. Loads take their turns in the order of asking.
std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);

const std::string& Current();

// For the engine's frame:

void Advance();
void Clear();

}  // namespace Scenes

#pragma once

#include <string>

/// The platform layer's share of the engine's start-up, frame and shutdown.
namespace Platform {

/// Throws, with a one-line reason, when the data folder or the store cannot be used.
void Start(const std::string& dataFolder, const std::string& contentFolder);
void BeginFrame(float realSeconds);
void Stop();

}  // namespace Platform

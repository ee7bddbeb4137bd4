#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What a program tells the engine when it starts it.
struct EngineOptions {
    std::vector<std::string> contentFolders;  // empty: those beside the program
    std::string dataFolder;                   // where the store and the saved files live
    std::uint64_t seed = 0;
};

/// Starts the subsystems, runs the frame, and shuts everything down again. There is one at a time.
class Engine {
public:
    /// Throws, with a one-line reason, if it cannot start.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Everything of one frame but the drawing.
    void RunFrame(float realSeconds);
};

#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "playtest/Registry.h"

/// Measures real time from when it is made.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
};

/// The bench times what drawing costs: what stands still behind a fight is drawn in each frame rather than kept.
void DrawAllOfEachFrame();

/// The results of a benchmark run. A figure that is set again replaces the earlier one.
class Figures {
public:
    void Set(std::string_view name, double value);

    /// Plays and draws that many frames as the player would see them at 960x540, and sets the "drawn" figures.
    void MeasureDrawing(Playtest& game, int frames);

    /// Lists, as "missed", the figures that are over their budgets; any such fails the run.
    Outcome Judge() const;

private:
    Json values = Json::MakeObject();
};

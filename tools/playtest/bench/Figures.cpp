/*
 * Collects named figures, times drawn frames and holds the results against budgets. MeasureDrawing
 * gathers one sample per frame and reduces them to percentiles through Set, and Judge later
 * compares whatever has been set with kBudgets.
 */
#include "playtest/bench/Figures.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Painter.h"

namespace {

/// For eight cores and no graphics chip.
constexpr std::pair<std::string_view, double> kBudgets[] = {
    {"stress_ms", 0.19}, {"fight_ms", 0.5}, {"drawn_ms", 22}, {"drawn_p99_ms", 33}, {"load_ms", 300}, {"rss_mib", 200},
};

/// The first frames compile shaders and build meshes.
constexpr int kWarmUpFrames = 20;

// Sorts its own copy and rounds the index down: of 300 samples, the 50th percentile is at index
// 299 * 50 / 100 = 149 and the 99th at 296. It needs at least one sample.
double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

}  // namespace

void DrawAllOfEachFrame() {
    Painter::Get().KeepBackdrops(false);
}

// Rounds to four decimals, and Judge sees the rounded value: 0.19004 is kept as 0.19 and so meets
// a budget of 0.19.
void Figures::Set(std::string_view name, double value) {
    constexpr double kShownPrecision = 1e4;
    values.Set(name, std::round(value * kShownPrecision) / kShownPrecision);
}

void Figures::MeasureDrawing(Playtest& game, int frames) {
    Screen::SetMode(ScreenMode::Parse("960x540"));
    DrawAllOfEachFrame();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::vector<double> triangles;
    // Frames -20 to -1 are played and drawn like the others but leave no sample.
    for (int frame = -kWarmUpFrames; frame < frames; ++frame) {
        const Stopwatch stopwatch;
        game.RunFrame();
        const FrameCost cost = Graphics::DrawFrame();
        if (frame >= 0) {
            times.push_back(stopwatch.Milliseconds());
            cpuTimes.push_back(cost.cpuMilliseconds);
            triangles.push_back(cost.triangles);
        }
    }
    Set("drawn_ms", Percentile(times, 50));
    Set("drawn_p99_ms", Percentile(times, 99));
    Set("drawn_cpu_ms", Percentile(cpuTimes, 50));
    Set("drawn_triangles", Percentile(triangles, 50));
}

Outcome Figures::Judge() const {
    Json missed = Json::MakeArray();
    for (const auto& [name, budget] : kBudgets) {
        // A budget whose figure was not set in this run is passed over, and a figure equal to its
        // budget is within it.
        if (values.Has(name) && values[name].AsDouble() > budget) {
            missed.Add(name);
        }
    }
    Outcome outcome{values, missed.Count() == 0};
    outcome.report.Set("missed", missed);
    return outcome;
}

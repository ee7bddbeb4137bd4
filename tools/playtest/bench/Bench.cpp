#include "engine/platform/Device.h"
#include "playtest/bench/Crowd.h"
#include "playtest/bench/Fight.h"
#include "playtest/bench/Figures.h"
#include "playtest/bench/Stress.h"

namespace {

struct Benchmark {
    std::string_view name;
    void (*measure)(Playtest&, Figures&);
    bool isInFullRun =
        true;  // the crowd compares its scenes with one another, and wants a game that nothing ran before
};

/// A full run takes them in this order, so the drawn figures are those of the last one that draws.
constexpr Benchmark kBenchmarks[] = {
    {"stress", MeasureStress},
    {"fight", MeasureFight},
    {"crowd", MeasureCrowd, false},
};

Outcome Bench(Playtest& game, Arguments& arguments) {
    const std::string only = arguments.IsEmpty() ? "" : arguments.Word("a benchmark");
    arguments.Finish();
    if (!only.empty() && std::ranges::count(kBenchmarks, only, &Benchmark::name) == 0) {
        throw std::invalid_argument("there is no benchmark " + only);
    }
    Figures figures;
    for (const Benchmark& benchmark : kBenchmarks) {
        if (only.empty() ? benchmark.isInFullRun : only == benchmark.name) {
            fmt::print(stderr, "measuring {}\n", benchmark.name);
            benchmark.measure(game, figures);
        }
    }
    constexpr double kMebibyte = 1 << 20;
    figures.Set("rss_mib", static_cast<double>(Device::Memory().peakResident) / kMebibyte);
    return figures.Judge();
}

const Mode kBench("bench [stress|fight|crowd]", "measure speed and memory against their budgets, or one scene alone",
                  Bench);

}  // namespace

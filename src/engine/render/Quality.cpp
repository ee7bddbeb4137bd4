#include "engine/render/Quality.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr Quality kSteps[] = {
    {2, 1, 4}, {1, 1, 4}, {1, 1, 0}, {0.7f, 1, 0}, {0.5f, 1, 0}, {0.6f, 0.75f, 0}, {0.7f, 0.5f, 0},
};
constexpr size_t kBestSoftwareStep = 1;
constexpr size_t kFirstSoftwareStep = 2;

// Shares of the frame; the game itself needs some of it too.
constexpr double kTooSlow = 0.9;
constexpr double kEasy = 0.5;

constexpr int kLongestPatience = 32;  // rounds

double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

QualityGovernor::QualityGovernor(bool isSoftware)
    : isSoftware(isSoftware),
      bestStep(isSoftware ? kBestSoftwareStep : 0),
      standing{.step = isSoftware ? kFirstSoftwareStep : 0},
      other(standing) {}

const Quality& QualityGovernor::Current() const {
    return kSteps[standing.step];
}

void QualityGovernor::Record(const FrameTime& time, double budget) {
    times.push_back(time.milliseconds);
    processorTimes.push_back(time.processorMilliseconds);
    if (times.size() < kFramesInRound) {
        return;
    }
    // The median, because a frame that loads something says nothing about the machine.
    const double share = Median(times) / budget;
    const double processorShare = Median(processorTimes) / budget;
    times.clear();
    processorTimes.clear();
    // Software draws every sample itself, which doubles what a frame costs the processor: it takes them only while
    // drawing a frame keeps less than one core busy.
    size_t& step = standing.step;
    const bool isDearer = isSoftware && step > 0 && kSteps[step - 1].samples > kSteps[step].samples;
    const bool isTooDear = isSoftware && kSteps[step].samples > 0 && processorShare > kTooSlow;
    const bool isEasy = share < kEasy && (!isDearer || processorShare < kEasy);
    standing.easyRounds = isEasy ? standing.easyRounds + 1 : 0;
    hasRestedInVain = isRoundAtRest && !isEasy;
    if (std::exchange(isRoundAtRest, false) && !isEasy) {
        return;
    }
    if ((share > kTooSlow || isTooDear) && step + 1 < std::size(kSteps)) {
        step++;
        // Each retreat makes the next try wait longer, so that the picture does not keep changing.
        standing.easyRoundsNeeded = std::min(standing.easyRoundsNeeded * 2, kLongestPatience);
    } else if (standing.easyRounds >= standing.easyRoundsNeeded && step > bestStep) {
        step--;
        standing.easyRounds = 0;
    }
}

void QualityGovernor::StartRound(bool isAtRest) {
    times.clear();
    processorTimes.clear();
    isRoundAtRest = isAtRest;
}

bool QualityGovernor::WantsRoundsAtRest() const {
    const bool mayGrowFiner = isSoftware ? Current().resolution < 1 : standing.step > bestStep;
    return mayGrowFiner && !hasRestedInVain;
}

void QualityGovernor::Show(Scene shown) {
    if (shown == scene) {
        return;
    }
    scene = shown;
    std::swap(standing, other);
    hasRestedInVain = false;
    // The frames of the round begun are of the other kind.
    StartRound();
}

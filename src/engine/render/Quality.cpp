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

// A smaller picture that costs the processor this much more than the finer one did is given up: the stretch over the
// window costs more than the pixels saved. One that costs about as much may yet lead to one that saves.
constexpr double kClearlyDearer = 1.1;

// In software a drive, whose whole frames are drawn anew as its camera moves, that keeps more cores than this busy
// steps down though it keeps up with the clock, as far as three quarters of the window's size: a smaller picture would
// show the stairs of its outlines as the camera moves. A step left so is not climbed back to within that fight, so that
// the picture does not change size back and forth.
constexpr double kMostCoresInADrive = 2;
constexpr float kSmallestPictureForTheProcessor = 0.75f;

double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

QualityGovernor::QualityGovernor(bool isSoftware) : isSoftware(isSoftware), standings{} {
    standings.fill({.step = isSoftware ? kFirstSoftwareStep : 0});
}

const Quality& QualityGovernor::Current() const {
    return held ? *held : kSteps[standings[shown].step];
}

void QualityGovernor::Hold(std::optional<Quality> quality) {
    held = quality;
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
    Standing& standing = standings[shown];
    size_t& step = standing.step;
    const bool isDearer = isSoftware && step > 0 && kSteps[step - 1].samples > kSteps[step].samples;
    const bool isTooDear = isSoftware && kSteps[step].samples > 0 && processorShare > kTooSlow;
    const bool isEasy = share < kEasy && (!isDearer || processorShare < kEasy);
    standing.easyRounds = isEasy ? standing.easyRounds + 1 : 0;
    hasRestedInVain = isRoundAtRest && !isEasy;
    if (std::exchange(isRoundAtRest, false)) {
        // A screen at rest is judged by a round in full only now and then, and shows frames drawn in part that cost
        // less: one easy round earns it the finer step, where a busy screen waits for several so that its picture
        // does not keep changing size. It would otherwise stay soft for minutes after a busy moment.
        if (isEasy && step > FinestStep()) {
            step--;
            standing.easyRounds = 0;
        }
        return;
    }
    // A smaller picture is stretched over the window, which software pays for too: where that costs the processor more
    // than the pixels saved, the smaller picture is softer for nothing, and this kind of scene goes no lower. Only a
    // step that the clock took is so judged; the clock alone judges one that the processor took, below.
    const double processorAtTheFinerStep = std::exchange(standing.processorBeforeShrinking, 0);
    if (isSoftware && processorAtTheFinerStep > 0 && processorShare > processorAtTheFinerStep * kClearlyDearer) {
        step--;
        standing.coarsest = step;
        standing.easyRounds = 0;
        return;
    }
    // A smaller picture taken for the processor alone, whose stretch after it is drawn lengthens the frame until the
    // clock finds it too slow, now or later in the fight, is given back: the rate comes first, and the finer step kept
    // up with the clock. The processor takes this kind of scene no lower in this fight; the clock still may.
    if (standing.shrunk.to != step) {
        standing.shrunk = {};  // it stands elsewhere now
    } else if (share > kTooSlow && share > standing.shrunk.clockBefore * kClearlyDearer) {
        step--;
        standing.shrunk = {};
        standing.coarsestForTheProcessor = step;
        standing.finest = std::min(standing.finest, step);
        standing.easyRounds = 0;
        return;
    }
    const bool isTooSlow = share > kTooSlow;
    const bool keepsTooManyCores = isSoftware && shown == static_cast<size_t>(Scene::Play) &&
                                   processorShare > kMostCoresInADrive && step + 1 < std::size(kSteps) &&
                                   step < standing.coarsestForTheProcessor &&
                                   kSteps[step + 1].resolution >= kSmallestPictureForTheProcessor;
    if ((isTooSlow || isTooDear || keepsTooManyCores) && step + 1 < std::size(kSteps) && step < standing.coarsest) {
        const bool shrinks = kSteps[step + 1].resolution < kSteps[step].resolution;
        const bool isForTheProcessorAlone = !isTooSlow && !isTooDear;
        // The clock alone judges a step that the processor took: the round after it is of another moment of a drive,
        // and a heavier one would give the step back and keep the fight at the window's size.
        standing.processorBeforeShrinking = shrinks && !isForTheProcessorAlone ? processorShare : 0;
        step++;
        if (shrinks && isForTheProcessorAlone) {
            standing.shrunk = {.to = step, .clockBefore = share};
        }
        if (isForTheProcessorAlone) {
            standing.finest = step;
        }
        // Each retreat makes the next try wait longer, so that the picture does not keep changing.
        standing.easyRoundsNeeded = std::min(standing.easyRoundsNeeded * 2, kLongestPatience);
    } else if (standing.easyRounds >= standing.easyRoundsNeeded && step > FinestStep()) {
        step--;
        standing.easyRounds = 0;
    }
}

void QualityGovernor::StartRound(bool isAtRest) {
    times.clear();
    processorTimes.clear();
    // Its frames are of another moment than the round that shrank the picture.
    standings[shown].processorBeforeShrinking = 0;
    isRoundAtRest = isAtRest;
}

bool QualityGovernor::WantsRoundsAtRest() const {
    const bool mayGrowFiner = standings[shown].step > FinestStep() && (!isSoftware || Current().resolution < 1);
    return mayGrowFiner && !hasRestedInVain;
}

size_t QualityGovernor::FinestStep() const {
    size_t finest = 0;
    if (isSoftware) {
        // A view that stands is drawn over a kept picture, which holds one sample a pixel. With several, every frame
        // would be drawn whole, the view would no longer stand, and the fight would go back and forth between the two.
        finest = shown == static_cast<size_t>(Scene::StillPlay) ? kFirstSoftwareStep : kBestSoftwareStep;
    }
    // Nor does a fight climb back to a step that the processor left within it.
    return std::max(finest, standings[shown].finest);
}

size_t QualityGovernor::StandingOf(Scene scene) const {
    if (scene == Scene::StillPlay && !isSoftware) {
        return static_cast<size_t>(Scene::Play);
    }
    return static_cast<size_t>(scene);
}

void QualityGovernor::Show(Scene scene) {
    const size_t standing = StandingOf(scene);
    if (standing == shown) {
        return;
    }
    standings[shown].processorBeforeShrinking = 0;
    shown = standing;
    hasRestedInVain = false;
    if (scene == Scene::Menu) {
        // The fight is left: the next may be heavier, and a smaller picture cheaper there, or lighter, and a larger
        // one within the processor's share.
        for (const Scene play : {Scene::Play, Scene::StillPlay}) {
            Standing& fight = standings[static_cast<size_t>(play)];
            fight.coarsest = std::numeric_limits<size_t>::max();
            fight.coarsestForTheProcessor = std::numeric_limits<size_t>::max();
            fight.shrunk = {};
            fight.finest = 0;
        }
    }
    // The frames of the round begun are of the other kind.
    StartRound();
}

void StandingView::Count(bool stood) {
    framesOtherwise = stood == hasStood ? 0 : framesOtherwise + 1;
    if (framesOtherwise >= (hasStood ? kFramesToMove : kFramesToStand)) {
        hasStood = !hasStood;
        framesOtherwise = 0;
    }
}

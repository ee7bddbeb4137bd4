#pragma once

#include <vector>

/// How finely frames are drawn.
struct Quality {
    float detail = 1;      // scales the size on screen by which meshes are chosen
    float resolution = 1;  // scales the picture, which is then stretched over the window
    int samples = 0;       // to a pixel

    bool operator==(const Quality&) const = default;
};

/// How long a drawn frame took: on the clock, and of the processor's time in all threads.
struct FrameTime {
    double milliseconds = 0;
    double processorMilliseconds = 0;
};

/// Finds the best quality that the machine keeps up with, from the times that frames take.
class QualityGovernor {
public:
    static constexpr size_t kFramesInRound = 30;  // it judges the median of each round

    explicit QualityGovernor(bool isSoftware);

    const Quality& Current() const;

    /// `budget` is the length of a frame at the target rate. A graphics chip is judged by the clock alone; software
    /// also by the processor's time, which its threads share.
    void Record(const FrameTime& time, double budget);

    /// Lets go of the frames of an unfinished round, so that the next round is judged by its own frames alone.
    void StartRound();

private:
    bool isSoftware;
    size_t bestStep;
    size_t step;
    std::vector<double> times;
    std::vector<double> processorTimes;
    int easyRounds = 0;
    int easyRoundsNeeded = 2;
};

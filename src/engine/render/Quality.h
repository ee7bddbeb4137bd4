#pragma once

#include <array>
#include <limits>
#include <optional>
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

    /// What the frames show. A fight costs far more a frame than a menu, so each keeps the step, and the patience,
    /// that its own frames earned: a menu after a fight is drawn as finely as menus were, not as the fight was.
    /// Play whose view stands, its backdrop copied from a kept picture or its world as it was, is judged apart in
    /// software: there it costs a fraction of what a moving view costs at the window's size, and a smaller picture,
    /// stretched over the window, costs it more, so the step that a drive earned would keep it soft and no cheaper. A
    /// chip judges it as any play.
    enum class Scene { Menu, Play, StillPlay };

    explicit QualityGovernor(bool isSoftware);

    const Quality& Current() const;

    /// Holds the quality of the frames to come, whatever they cost, or, given none, lets the governor choose it again:
    /// so that what one of its steps draws can be looked at.
    void Hold(std::optional<Quality> quality);

    /// `budget` is the length of a frame at the target rate. A graphics chip is judged by the clock alone; software
    /// also by the processor's time, which its threads share.
    void Record(const FrameTime& time, double budget);

    /// Lets go of the frames of an unfinished round, so that the next round is judged by its own frames alone. A round
    /// drawn in full at rest, where the frames shown are drawn in part, may only lead to a finer step: that its frames
    /// in full are slow says nothing of those shown, and a step down would only soften them.
    void StartRound(bool isAtRest = false);

    /// Whether a screen at rest, whose frames are copied or drawn in part and tell nothing, should now and then draw a
    /// round in full to be judged: while a finer step could follow that is worth it there. In software that is only a
    /// larger picture: a round in full costs it several frames drawn in part, finer detail changes little at rest, and
    /// several samples a pixel would have every frame drawn in full.
    /// A round at rest that was not easy is not asked for again until a round of frames drawn for their own sake is.
    bool WantsRoundsAtRest() const;

    /// The frames to come show this; from a scene of the other kind, they go on from where that kind stood.
    void Show(Scene scene);

private:
    /// A smaller picture that the processor alone took, while the clock kept up, and the clock's share of a frame
    /// at the finer step; while this kind of scene stands there.
    struct ShrunkForTheProcessor {
        size_t to = std::numeric_limits<size_t>::max();
        double clockBefore = 0;
    };

    /// Where one kind of scene stands, and how long it waits before it tries a finer step.
    struct Standing {
        size_t step = 0;
        int easyRounds = 0;
        int easyRoundsNeeded = 2;
        size_t coarsest = std::numeric_limits<size_t>::max();                 // the lowest step worth taking
        size_t coarsestForTheProcessor = std::numeric_limits<size_t>::max();  // that the processor alone may take
        size_t finest = 0;                    // the highest step that the processor leaves it within this fight
        double processorBeforeShrinking = 0;  // of the round that made the picture smaller, until the next is judged
        ShrunkForTheProcessor shrunk;
    };

    static constexpr size_t kScenes = 3;

    /// The standing that frames of this kind of scene earn.
    size_t StandingOf(Scene shown) const;

    /// The finest step that the scene shown may take.
    size_t FinestStep() const;

    bool isSoftware;
    std::optional<Quality> held;
    size_t shown = 0;  // whose standing is the one now judged
    std::array<Standing, kScenes> standings;
    bool isRoundAtRest = false;
    bool hasRestedInVain = false;  // the last round at rest was not easy
    std::vector<double> times;
    std::vector<double> processorTimes;
};

/// Whether the view of the play shown has stood: its backdrop laid from a kept picture, or all of its world drawn as in
/// the frame before, as in a pause, in enough frames running. It comes to stand only after a while and moves again at
/// once, so that a moment's stop does not change the picture's size, and a drive pays hardly a frame at the step that
/// a standing view earned.
class StandingView {
public:
    static constexpr int kFramesToStand = 30;
    static constexpr int kFramesToMove = 2;

    bool HasStood() const { return hasStood; }

    /// After each frame drawn: whether it stood, a list's backdrop laid from a kept picture or its world as it was.
    void Count(bool stood);

private:
    bool hasStood = false;
    int framesOtherwise = 0;  // running, that say the view does otherwise than it did
};

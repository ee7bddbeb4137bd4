#include "engine/render/Quality.h"

#include <gtest/gtest.h>

namespace {

constexpr double kBudget = 22;

/// Runs a machine on which a frame takes that long at detail and resolution 1 and one sample a pixel, and counts the
/// changes of quality. Several samples cost software twice the processor's time; `threads` share the work.
int RunMachine(QualityGovernor& governor, double milliseconds, int frames, double threads = 1) {
    int changes = 0;
    for (int frame = 0; frame < frames; frame++) {
        const Quality before = governor.Current();
        const double hitch = frame % 20 == 0 ? 300 : 0;
        const double work =
            milliseconds * before.detail * before.resolution * before.resolution * (before.samples > 0 ? 2 : 1);
        governor.Record({work / threads + hitch, work + hitch}, kBudget);
        changes += governor.Current() != before;
    }
    return changes;
}

TEST(QualityTest, FallsUntilTheMachineKeepsUpAndRecoversAfterwards) {
    for (const bool isSoftware : {false, true}) {
        QualityGovernor governor(isSoftware);
        RunMachine(governor, 3, 1000);
        const Quality best = governor.Current();
        EXPECT_EQ(RunMachine(governor, 3, 1000), 0) << "single slow frames change nothing";

        RunMachine(governor, 50, 300);
        EXPECT_LT(governor.Current().resolution, 1);
        EXPECT_EQ(RunMachine(governor, 50, 3000), 0);

        RunMachine(governor, 3, 9000);
        EXPECT_EQ(governor.Current(), best);
    }
}

TEST(QualityTest, ARoundBegunAfreshIsJudgedByItsOwnFramesAlone) {
    constexpr int kRound = static_cast<int>(QualityGovernor::kFramesInRound);
    for (const bool isSoftware : {false, true}) {
        QualityGovernor governor(isSoftware);
        RunMachine(governor, 3, 33 * kRound);
        const Quality best = governor.Current();
        // A busy moment ends two thirds into a round, and the screen that then comes to rest draws a round in full.
        RunMachine(governor, 50, 2 * kRound / 3);
        governor.StartRound();
        EXPECT_EQ(RunMachine(governor, 3, kRound), 0) << isSoftware;
        EXPECT_EQ(governor.Current(), best) << isSoftware;
    }
}

TEST(QualityTest, AMenuAfterAFightIsDrawnAtTheStepThatMenusEarnedAndAFightAtItsOwn) {
    using Scene = QualityGovernor::Scene;
    for (const bool isSoftware : {false, true}) {
        QualityGovernor governor(isSoftware);
        RunMachine(governor, 3, 1000);
        const Quality menus = governor.Current();
        governor.Show(Scene::Play);
        RunMachine(governor, 60, 1000);
        const Quality fight = governor.Current();
        ASSERT_LT(fight.resolution, menus.resolution) << isSoftware;

        governor.Show(Scene::Menu);
        EXPECT_EQ(governor.Current(), menus) << isSoftware;
        EXPECT_EQ(RunMachine(governor, 3, 3000), 0) << isSoftware;
        governor.Show(Scene::Play);
        EXPECT_EQ(governor.Current(), fight) << "the next fight starts where the last one stood";
    }
}

TEST(QualityTest, AMenuThatCostsTooMuchStepsDownOnceAndStaysAfterEachFight) {
    using Scene = QualityGovernor::Scene;
    QualityGovernor governor(true);
    int changes = RunMachine(governor, 30, 3000);
    const Quality menus = governor.Current();
    for (int fight = 0; fight < 3; fight++) {
        governor.Show(Scene::Play);
        RunMachine(governor, 80, 600);
        governor.Show(Scene::Menu);
        EXPECT_EQ(governor.Current(), menus) << fight;
        changes += RunMachine(governor, 30, 3000);
    }
    EXPECT_LE(changes, 2) << "a busy machine's menu does not keep changing its picture's size";
}

TEST(QualityTest, AScreenAtRestIsAskedForRoundsInFullOnlyWhileAFinerStepWorthItThereMayFollow) {
    for (const bool isSoftware : {false, true}) {
        QualityGovernor governor(isSoftware);
        EXPECT_EQ(governor.WantsRoundsAtRest(), false) << isSoftware;
        RunMachine(governor, 60, 1000);
        ASSERT_LT(governor.Current().resolution, 1);
        EXPECT_TRUE(governor.WantsRoundsAtRest()) << isSoftware;
    }
    // Software at the window's size with coarser detail: a round would cost more than the detail gives at rest.
    QualityGovernor software(true);
    RunMachine(software, 21, 60);
    ASSERT_EQ(software.Current().resolution, 1);
    ASSERT_LT(software.Current().detail, 1);
    EXPECT_FALSE(software.WantsRoundsAtRest());
    // A chip without its samples may still take them back.
    QualityGovernor chip(false);
    RunMachine(chip, 12, 60);
    ASSERT_EQ(chip.Current().samples, 0);
    EXPECT_TRUE(chip.WantsRoundsAtRest());
}

TEST(QualityTest, ARoundAtRestMayOnlyLeadToAFinerStepAndOneInVainWaitsForTheScreenToBeBusy) {
    constexpr int kRound = static_cast<int>(QualityGovernor::kFramesInRound);
    QualityGovernor governor(true);
    RunMachine(governor, 40, 600);
    const Quality rested = governor.Current();
    ASSERT_LT(rested.resolution, 1);
    // Its frames in full are slower than a frame: drawn at rest, the round leaves the picture as it was.
    governor.StartRound(true);
    EXPECT_EQ(RunMachine(governor, 200, kRound), 0);
    EXPECT_FALSE(governor.WantsRoundsAtRest());
    RunMachine(governor, 40, kRound);
    EXPECT_TRUE(governor.WantsRoundsAtRest()) << "the screen drew a round of its own";

    // The machine has become quiet: each easy round at rest takes a finer step, however often the busy screen stepped
    // down before it, so that the window's size comes back within a round for each step.
    int rounds = 0;
    for (; rounds < 200 && governor.WantsRoundsAtRest(); rounds++) {
        governor.StartRound(true);
        RunMachine(governor, 3, kRound);
    }
    EXPECT_EQ(governor.Current().resolution, 1);
    EXPECT_LE(rounds, 2) << "one round at rest for each step between half the window's size and the whole";
}

/// A fight in software as the window shows it: its drive, whose camera moves, costs the processor 300 ms a frame at the
/// window's size (shared by four threads), less in proportion to the pixels; once its view stands, the backdrop is
/// copied from a kept picture and a frame costs far less at the window's size, while a smaller picture, stretched over
/// the window, costs the processor more.
void Drive(QualityGovernor& governor, int frames) {
    governor.Show(QualityGovernor::Scene::Play);
    RunMachine(governor, 300, frames, 4);
}

struct StandingCost {
    FrameTime whole;    // at the window's size
    FrameTime smaller;  // stretched over it
};

constexpr StandingCost kSmallWindow{{16.6, 36}, {13, 48}};
constexpr StandingCost kLargeWindow{{21, 65}, {16, 98}};

struct Standing {
    int changes = 0;
    double processorMilliseconds = 0;  // a frame, on average
};

Standing Stand(QualityGovernor& governor, int frames, const StandingCost& cost) {
    governor.Show(QualityGovernor::Scene::StillPlay);
    Standing standing;
    for (int frame = 0; frame < frames; frame++) {
        const Quality before = governor.Current();
        const FrameTime time = before.resolution == 1 ? cost.whole : cost.smaller;
        governor.Record(time, kBudget);
        standing.processorMilliseconds += time.processorMilliseconds / frames;
        standing.changes += governor.Current().resolution != before.resolution;
    }
    return standing;
}

TEST(QualityTest, AFightWhoseViewStandsKeepsTheWindowsSizeInSoftwareWhateverItsDriveCost) {
    QualityGovernor governor(true);
    Drive(governor, 300);
    const Quality driven = governor.Current();
    ASSERT_LT(driven.resolution, 1);
    int changes = 0;
    for (int fence = 0; fence < 3; fence++) {
        const Standing standing = Stand(governor, 1500, kSmallWindow);
        changes += standing.changes;
        EXPECT_EQ(governor.Current().resolution, 1) << fence;
        EXPECT_LT(standing.processorMilliseconds, 40) << fence;
        Drive(governor, 300);
        EXPECT_EQ(governor.Current(), driven) << "the next drive goes on at the step that drives earned";
    }
    EXPECT_EQ(changes, 0) << "each standing keeps its step";
}

TEST(QualityTest, ASmallerPictureThatCostsTheProcessorClearlyMoreIsLeftAndNotTakenAgain) {
    // Too slow on the clock at the window's size, the fight steps down, and its smaller picture costs more.
    QualityGovernor governor(true);
    int changes = 0;
    for (int fence = 0; fence < 3; fence++) {
        const Standing standing = Stand(governor, 1500, kLargeWindow);
        changes += standing.changes;
        EXPECT_EQ(governor.Current().resolution, 1) << fence;
        EXPECT_LT(standing.processorMilliseconds, 70) << fence;
        Drive(governor, 300);
        EXPECT_LT(governor.Current().resolution, 1) << "a drive's smaller picture is cheaper, and kept";
    }
    EXPECT_LE(changes, 2) << "tried once, and given up";
}

// A fight that gave up a smaller picture kept every later fight, however heavy, from a smaller one for as long as the
// game ran.
TEST(QualityTest, ASmallerPictureGivenUpInOneFightMayBeTakenInTheNextWhereItSaves) {
    QualityGovernor governor(true);
    Stand(governor, 1500, kLargeWindow);
    ASSERT_EQ(governor.Current().resolution, 1);
    Stand(governor, 1500, kLargeWindow);
    EXPECT_EQ(governor.Current().resolution, 1) << "given up within the fight";
    governor.Show(QualityGovernor::Scene::Menu);
    RunMachine(governor, 3, 300);
    // A later fence too slow on the clock at the window's size, where the smaller picture is cheaper.
    const Standing heavier = Stand(governor, 1500, {{30, 90}, {15, 60}});
    EXPECT_LT(governor.Current().resolution, 1);
    EXPECT_LT(heavier.processorMilliseconds, 70);
}

TEST(QualityTest, ASmallerPictureThatCostsAboutAsMuchMayLeadToOneThatSaves) {
    // The stretch over the window costs 50 ms, and the drawing in proportion to the pixels drawn: at three quarters of
    // the window's size the frame costs a little more than at the window's size, at half of it less.
    QualityGovernor governor(true);
    governor.Show(QualityGovernor::Scene::Play);
    for (int frame = 0; frame < 600; frame++) {
        const Quality now = governor.Current();
        const double pixels = now.resolution * now.resolution;
        const double processor = 100 * pixels + (now.resolution < 1 ? 50 : 0);
        governor.Record({processor / 4, processor}, kBudget);
    }
    EXPECT_EQ(governor.Current().resolution, 0.5f);
}

TEST(QualityTest, AChipJudgesAFightWhoseViewStandsAsAnyPlay) {
    QualityGovernor chip(false);
    RunMachine(chip, 3, 1000);
    chip.Show(QualityGovernor::Scene::Play);
    RunMachine(chip, 60, 1000);
    const Quality fight = chip.Current();
    ASSERT_LT(fight.resolution, 1);
    chip.Show(QualityGovernor::Scene::StillPlay);
    EXPECT_EQ(chip.Current(), fight);
    RunMachine(chip, 60, 1000);
    chip.Show(QualityGovernor::Scene::Play);
    EXPECT_EQ(chip.Current(), fight);
}

TEST(QualityTest, AViewStandsOnceItsBackdropWasKeptAWhileAndMovesAtOnce) {
    StandingView view;
    const auto count = [&](bool laidKeptBackdrop, int frames) {
        for (int frame = 0; frame < frames; frame++) {
            view.Count(laidKeptBackdrop);
        }
        return view.HasStood();
    };
    EXPECT_FALSE(count(true, StandingView::kFramesToStand - 1)) << "a moment's stop is no standing";
    count(false, 1);
    EXPECT_FALSE(count(true, StandingView::kFramesToStand - 1)) << "a frame that moved begins the count anew";
    EXPECT_TRUE(count(true, 1));
    // The first frame at a new step, whose view is new to the kept picture, lays none, and the view still stands.
    EXPECT_TRUE(count(false, StandingView::kFramesToMove - 1));
    EXPECT_TRUE(count(true, 1));
    EXPECT_FALSE(count(false, StandingView::kFramesToMove));
}

// On a fast machine a cheap fight earned several samples a pixel for a view that stands. Its backdrop is kept only at
// one sample, so at several the view moved again at once: the picture went back and forth every 32 frames.
TEST(QualityTest, AViewThatStandsInSoftwareKeepsOneSampleAPixelAndStandsOnACheapMachine) {
    QualityGovernor governor(true);
    StandingView view;
    int changes = 0;
    int framesAtSeveralSamples = 0;
    for (int frame = 0; frame < 3000; frame++) {
        const Quality before = governor.Current();
        governor.Show(view.HasStood() ? QualityGovernor::Scene::StillPlay : QualityGovernor::Scene::Play);
        const Quality now = governor.Current();
        const double work = now.samples > 0 ? 6 : 3;
        governor.Record({work, work}, kBudget);
        view.Count(now.samples == 0);
        changes += governor.Current() != before;
        framesAtSeveralSamples += view.HasStood() && governor.Current().samples > 0;
    }
    EXPECT_TRUE(view.HasStood());
    EXPECT_EQ(governor.Current().samples, 0);
    EXPECT_EQ(framesAtSeveralSamples, 0);
    EXPECT_LE(changes, 2);
}

TEST(QualityTest, SoftwareTakesSeveralSamplesOnlyWhileTheyCostLessThanACore) {
    struct Case {
        double milliseconds;  // of the processor, at one sample
        double threads;
        int samples;
    };
    // Eight threads finish a dear frame quickly, and a chip would take the samples; the processor still pays.
    for (const Case& machine : {Case{3, 1, 4}, Case{12, 8, 0}, Case{20, 8, 0}}) {
        QualityGovernor governor(true);
        RunMachine(governor, machine.milliseconds, 3000, machine.threads);
        EXPECT_EQ(governor.Current().samples, machine.samples) << machine.milliseconds;
        EXPECT_EQ(governor.Current().resolution, 1) << machine.milliseconds;
    }
    QualityGovernor chip(false);
    RunMachine(chip, 20, 3000, 8);
    EXPECT_EQ(chip.Current().samples, 4) << "a chip is judged by the clock";
}

TEST(QualityTest, InSoftwareADriveThatKeepsMoreThanTwoCoresBusyStepsDownAsFarAsThreeQuartersOfTheWindow) {
    using Scene = QualityGovernor::Scene;
    struct Case {
        Scene scene;
        double milliseconds;  // of the processor a frame at the window's size, shared by eight threads
        float resolution;
    };
    for (const Case& fight : {Case{Scene::Play, 40, 1}, Case{Scene::Play, 120, 0.75f}, Case{Scene::Play, 200, 0.75f},
                              Case{Scene::StillPlay, 120, 1}, Case{Scene::Menu, 120, 1}}) {
        QualityGovernor governor(true);
        governor.Show(fight.scene);
        RunMachine(governor, fight.milliseconds, 600, 8);
        EXPECT_EQ(governor.Current().resolution, fight.resolution) << fight.milliseconds;
        EXPECT_EQ(RunMachine(governor, fight.milliseconds, 3000, 8), 0) << "the step stays: " << fight.milliseconds;
    }
    QualityGovernor chip(false);
    chip.Show(Scene::Play);
    RunMachine(chip, 120, 600, 8);
    EXPECT_EQ(chip.Current().resolution, 1) << "a chip is judged by the clock";
}

TEST(QualityTest, ADriveSteppedDownForTheProcessorComesBackToTheWindowsSizeInALighterFight) {
    using Scene = QualityGovernor::Scene;
    QualityGovernor governor(true);
    governor.Show(Scene::Play);
    RunMachine(governor, 120, 600, 8);
    ASSERT_EQ(governor.Current().resolution, 0.75f);
    RunMachine(governor, 20, 3000, 8);
    EXPECT_EQ(governor.Current().resolution, 0.75f) << "not within the fight, where it would change size to and fro";
    for (int round = 0; round < 3; round++) {
        governor.StartRound(true);
        RunMachine(governor, 20, static_cast<int>(QualityGovernor::kFramesInRound), 8);
    }
    EXPECT_EQ(governor.Current().resolution, 0.75f) << "nor at rest";
    EXPECT_FALSE(governor.WantsRoundsAtRest());
    governor.Show(Scene::Menu);
    governor.Show(Scene::Play);
    RunMachine(governor, 20, 3000, 8);
    EXPECT_EQ(governor.Current().resolution, 1);
}

TEST(QualityTest, AStepOfDetailTakenForTheProcessorLeavesTheClockToStepDownAFightThatGrowsHeavy) {
    QualityGovernor governor(true);
    governor.Show(QualityGovernor::Scene::Play);
    RunMachine(governor, 50, static_cast<int>(QualityGovernor::kFramesInRound), 8);
    ASSERT_LT(governor.Current().detail, 1);
    RunMachine(governor, 300, 3000, 8);
    EXPECT_EQ(governor.Current().resolution, 0.75f) << "where it keeps up with the clock";
}

// A drive whose next moment, as the picture shrinks for the processor, is heavier (a boss comes in) kept its whole
// frames at the window's size for the rest of the fight: that round was taken to show that the smaller picture cost
// more.
TEST(QualityTest, ADriveSteppedDownForTheProcessorKeepsItsStepThoughItsNextMomentIsHeavier) {
    QualityGovernor governor(true);
    governor.Show(QualityGovernor::Scene::Play);
    double fight = 120;  // ms of the processor a frame at the window's size, shared by eight threads
    for (int frame = 0; frame < 3000; frame++) {
        const Quality now = governor.Current();
        if (now.resolution < 1) {
            fight = 200;
        }
        const double processor = fight * now.detail * now.resolution * now.resolution;
        governor.Record({processor / 8, processor}, kBudget);
    }
    EXPECT_EQ(governor.Current().resolution, 0.75f);
}

TEST(QualityTest, AStepTakenForTheProcessorThatTheClockFindsTooSlowIsGivenBackAndTheFightStaysThere) {
    // At the window's size the frame keeps 5.4 cores busy and takes 15 ms on the clock; a smaller picture is stretched
    // over the window after it is drawn, which adds 13 ms on the clock: at once, or only once the fight, whose view
    // now and then stands, has gone on a while at the smaller picture.
    for (const int framesBeforeTheStretchIsDear : {0, 900}) {
        QualityGovernor governor(true);
        for (int frame = 0; frame < 3000; frame++) {
            governor.Show(frame % 300 < 250 ? QualityGovernor::Scene::Play : QualityGovernor::Scene::StillPlay);
            const Quality now = governor.Current();
            const double processor = 120 * now.resolution * now.resolution;
            const double stretch = now.resolution == 1 ? 0 : frame < framesBeforeTheStretchIsDear ? 5 : 13;
            governor.Record({processor / 8 + stretch, processor}, kBudget);
        }
        governor.Show(QualityGovernor::Scene::Play);
        EXPECT_EQ(governor.Current().resolution, 1) << framesBeforeTheStretchIsDear;
    }
}

}  // namespace

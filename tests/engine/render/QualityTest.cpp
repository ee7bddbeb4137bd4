#include "engine/render/Quality.h"

#include <gtest/gtest.h>

namespace {

constexpr double kBudget = 22;

/// Runs a machine on which a frame takes that long at detail and resolution 1, and counts the changes of quality.
int RunMachine(QualityGovernor& governor, double milliseconds, int frames) {
    int changes = 0;
    for (int frame = 0; frame < frames; frame++) {
        const Quality before = governor.Current();
        const double hitch = frame % 20 == 0 ? 300 : 0;
        governor.Record(milliseconds * before.detail * before.resolution * before.resolution + hitch, kBudget);
        changes += governor.Current() != before;
    }
    return changes;
}

TEST(QualityTest, FallsUntilTheMachineKeepsUpAndRecoversAfterwards) {
    QualityGovernor governor(false);
    const Quality best = governor.Current();
    EXPECT_EQ(RunMachine(governor, 3, 1000), 0) << "single slow frames change nothing";

    RunMachine(governor, 50, 300);
    EXPECT_LT(governor.Current().resolution, 1);
    EXPECT_EQ(RunMachine(governor, 50, 3000), 0);

    RunMachine(governor, 3, 9000);
    EXPECT_EQ(governor.Current(), best);
}

}  // namespace

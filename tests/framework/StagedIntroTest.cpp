/*
 * Checks that a staged intro runs its stages in order when one frame steps past all of them.
 */
#include "framework/ui/StagedIntro.h"

#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

namespace {

using StagedIntroTest = EngineTest;

TEST_F(StagedIntroTest, ALongFrameLeavesNoStageOut) {
    const Ref<Object> screen = Spawn(R"({"Animator": {"graph": {"states": {"In": {"length": 0.1}}}}})");
    const Ref<Animator> animator = screen->Get<Animator>();
    std::string seen;
    StagedIntro intro;
    intro.Play(*animator, animator,
               {{0.3f, [&] { seen += "a"; }}, {0.6f, [&] { seen += "b"; }}, {0.9f, [&] { seen += "c"; }}});
    RunFrames(1);
    EXPECT_EQ(seen, "");

    // The state lasts 0.1 seconds, so this one frame covers it three times over and passes all
    // three marks.
    RunFrames(1, 0.3f);
    RunFrames(1);
    EXPECT_EQ(seen, "abc");
    EXPECT_FALSE(intro.IsPlaying());
}

}  // namespace

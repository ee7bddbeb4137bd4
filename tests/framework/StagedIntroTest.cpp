#include "framework/ui/StagedIntro.h"

#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

namespace {

using StagedIntroTest = EngineTest;

TEST_F(StagedIntroTest, ALongFrameLeavesNoStageOut) {
    const Ref<Object> screen = Spawn(R"({"Animator": {"graph": {"states": {"In": {"length": 0.2}}}}})");
    const Ref<Animator> animator = screen->Get<Animator>();
    std::string seen;
    StagedIntro intro;
    intro.Play(*animator, animator,
               {{0.3f, [&] { seen += "a"; }}, {0.6f, [&] { seen += "b"; }}, {0.9f, [&] { seen += "c"; }}});
    RunFrames(2);
    EXPECT_EQ(seen, "");

    RunFrames(2, 0.3f);
    EXPECT_EQ(seen, "abc");
    EXPECT_FALSE(intro.IsPlaying());
}

}  // namespace

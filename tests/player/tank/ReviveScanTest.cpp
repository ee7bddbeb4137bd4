#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "tests/player/tank/TankTest.h"

namespace {

using ReviveScan = TankTest;

// The scanner tells the shared material where it is each frame: the band climbs the body from the tracks to above the
// driver's head, every part of the body draws it, and afterwards it waits far above, where nothing is lit.
TEST_F(ReviveScan, ABandOfLightClimbsTheTankAsItComesBack) {
    Player& tank = Arrive();
    const Material scan = Material::Load("scan");
    tank.SetRevive();
    const float ground = tank.Owner().Position().y;
    std::vector<float> heights;
    for (int frame = 0; frame < 40; frame++) {
        RunFrames(1);
        heights.push_back(scan.GetVector("_Position").y - ground);
    }
    EXPECT_LT(heights.front(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(heights));
    EXPECT_TRUE(std::ranges::any_of(heights, [](float height) { return height > 8 && height < 16; }));
    EXPECT_GT(heights.back(), 300);
    EXPECT_EQ(scan.GetVector("_Scale"), Vec4(1, 1, 1, 0));

    // The body's empty model dresses every part below it.
    Surface surface;
    tank.GunTF->Parent()->Get<Renderer>()->ApplyMaterials(surface);
    EXPECT_EQ(surface.scanCenter.y, scan.GetVector("_Position").y);
    EXPECT_GT(surface.scanCenter.w, 0);
}

// A revival cut short, by a change of form or the end of the level, leaves no band on the bodies that share the
// material.
TEST_F(ReviveScan, ASweepHiddenHalfwayLeavesNoBandBehind) {
    Player& tank = Arrive();
    const Material scan = Material::Load("scan");
    tank.SetRevive();
    RunFrames(10);
    ASSERT_NE(scan.GetVector("_Scale"), Vec4(0));
    tank.ReviveEffectTF->Hide();
    RunFrames(1);
    EXPECT_EQ(scan.GetVector("_Scale"), Vec4(0));
}

}  // namespace

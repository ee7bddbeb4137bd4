/*
 * Checks the moving background: a scrolling texture, drifting clouds, a balloon that crosses the
 * view and an effect that swaps two objects. Each test spawns its piece from scene text in a
 * started level, then either runs frames or calls the piece's own move step with a chosen time.
 * Fields are set by hand just before the step under test, so that a single influence, such as the
 * camera's movement or a wrap, decides the result.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/base/Tool.h"
#include "tests/game_support/LevelTest.h"
#include "world/camera/CameraMgr.h"
#include "world/scenery/ChangeInCameraMove.h"
#include "world/scenery/ChangeMaterialOffest.h"
#include "world/scenery/Cloud.h"
#include "world/scenery/ShowOrHideEffect.h"

namespace {

class SceneryTest : public LevelTest {
protected:
    SceneryTest() { StartLevel(); }

    Ref<ChangeMaterialOffest> Scroller(float x) {
        return Spawn(fmt::format(R"({{ "base": "world/sky_band", "with": {{ "speed": {} }} }})", x))
            ->Get<ChangeMaterialOffest>();
    }

    /// The z of a cloud's bound at a place across the view.
    static float BoundZ(const Object& cloud, float across) {
        // The camera looks along x, so the distance to the cloud's plane is the difference in x.
        // Clouds at other depths get other bounds for the same place in the view.
        const Camera& camera = *Camera::Main();
        return camera.ViewportToWorldPoint({across, 0.5f, camera.Owner().Position().x - cloud.Position().x}).z;
    }
};

struct OffsetCase {
    float from;
    float step;  // in one frame
    float to;
};

// The level fixture is already a gtest fixture, so the parameter comes in through the interface
// class; TestWithParam would bring a second Test base.
class TextureOffsetTest : public SceneryTest, public testing::WithParamInterface<OffsetCase> {};

TEST_P(TextureOffsetTest, TheOffsetStaysWithinOneEitherWay) {
    const Ref<ChangeMaterialOffest> scroll = Scroller(0);
    RunFrames(1);
    scroll->V2 = {GetParam().from, 0};
    // `setMove` takes a speed per second, so the wanted step is divided by the length of a frame.
    scroll->setMove(GetParam().step / kFrame, 0);
    RunFrames(1);
    EXPECT_NEAR(scroll->V2.x, GetParam().to, 1e-4);
    EXPECT_NEAR(scroll->thisRenderer->OwnMaterial().MainTextureOffset().x, GetParam().to, 1e-4);
}

// Only a value beyond 1 either way wraps: 0.95 + 0.1 = 1.05 becomes 0.05, while exactly 1 or -1
// stays as it is.
INSTANTIATE_TEST_SUITE_P(Scenery, TextureOffsetTest,
                         testing::Values(OffsetCase{0.95f, 0.1f, 0.05f}, OffsetCase{-0.95f, -0.1f, -0.05f},
                                         OffsetCase{1, 0, 1}, OffsetCase{-1, 0, -1}, OffsetCase{0.2f, 0.3f, 0.5f}));

TEST_F(SceneryTest, ASpeedChangeRunsOverTwoSecondsAndEndsOnItsTarget) {
    const Ref<ChangeMaterialOffest> scroll = Scroller(0.1f);
    RunFrames(1);
    ASSERT_FLOAT_EQ(scroll->MoveX, 0.1f);
    scroll->SetDoubleSpeed(2);
    RunSeconds(1);
    // Halfway through the two seconds from 0.1 to 0.2 the speed is 0.15. The further 1.1 seconds
    // run just past the end, where it must be exact.
    EXPECT_NEAR(scroll->MoveX, 0.15f, 0.003f);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(scroll->MoveX, 0.2f);
    EXPECT_FALSE(scroll->isChangeSpeed);

    // -1 is not a factor here: it leads the speed back to the 0.1 it started with.
    scroll->SetDoubleSpeed(-1);
    RunSeconds(1);
    EXPECT_NEAR(scroll->MoveX, 0.15f, 0.003f);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(scroll->MoveX, 0.1f);
}

TEST_F(SceneryTest, CloudsLagBehindTheCameraAndWrapAtTheirBounds) {
    const Ref<Object> sky = Spawn(R"({ "base": "world/clouds", "with": { "speed": 2 } })");
    const Ref<Cloud> clouds = sky->Get<Cloud>();
    CloudMoveClass& still = clouds->cloudData[0];
    // With no speed of its own, the cloud moves only by the camera's step, and against it.
    still.originalSpeed = 0;
    still.acceleration = 0;
    const float z = still.cloudObj->Position().z;
    CameraMgr::self->curMoveV3 = {0, 0, 1};
    still.Move(kFrame);
    EXPECT_FLOAT_EQ(still.cloudObj->Position().z, z - 1);

    CloudMoveClass& drifting = clouds->cloudData[1];
    CameraMgr::self->curMoveV3 = kZero;
    drifting.curSpeed = 9;
    // Placed 0.01 short of the far bound, the cloud crosses it within one frame at speed 9. The
    // wrap must also drop that 9 for the original speed.
    Tool::SetPositionZ(*drifting.cloudObj, BoundZ(*drifting.cloudObj, drifting.toPosInScreen) - 0.01f);
    drifting.Move(kFrame);
    EXPECT_NEAR(drifting.cloudObj->Position().z, BoundZ(*drifting.cloudObj, drifting.fromPosInScreen), 1e-3);
    EXPECT_EQ(drifting.curSpeed, drifting.originalSpeed);

    // A speed that comes to exactly 0 starts again from the first.
    drifting.curSpeed = 0;
    // Without acceleration, a step of one second covers exactly the original speed.
    drifting.acceleration = 0;
    const float before = drifting.cloudObj->Position().z;
    drifting.Move(1);
    EXPECT_NEAR(drifting.cloudObj->Position().z, before + drifting.originalSpeed, 1e-3);
}

TEST_F(SceneryTest, ADrifterWaitsOutOfViewAfterEachWrap) {
    const Ref<ChangeInCameraMove> balloon =
        Spawn(R"({ "base": "world/balloon", "at": [-40, 19, 60], "with": { "speed": -30, "wait": 0.5, "rest": 2 } })")
            ->Get<ChangeInCameraMove>();
    const float start = balloon->Owner().Position().z;
    // The first wait is 0.5, so nothing has moved at 0.45 but it has by 0.65. The rest of 2 after
    // a wrap is bracketed likewise, at 1.9 and 2.1.
    RunSeconds(0.45f);
    EXPECT_EQ(balloon->Owner().Position().z, start);
    RunSeconds(0.2f);
    EXPECT_LT(balloon->Owner().Position().z, start);
    ASSERT_GT(balloon->myWidth, 0);
    ASSERT_GT(balloon->limitWidth, 0);

    RunUntil([&] { return balloon->nextDelay > 0; });
    const float wrapped = balloon->Owner().Position().z;
    // It comes back beyond the limit by both widths.
    EXPECT_FLOAT_EQ(wrapped, balloon->limitZ + balloon->limitWidth + balloon->myWidth);
    RunSeconds(1.9f);
    EXPECT_EQ(balloon->Owner().Position().z, wrapped);
    RunSeconds(0.2f);
    EXPECT_LT(balloon->Owner().Position().z, wrapped);
}

TEST_F(SceneryTest, ASwitchedEffectLeavesBothHiddenWhenItIsHidden) {
    const Ref<Object> root = Spawn(R"({ "children": [
        { "name": "On", "active": false }, { "name": "Off" },
        { "name": "Switch", "active": false, "ShowOrHideEffect": { "showTF": "On", "HideTF": "Off" } }
    ] })");
    const Ref<Object> on = root->Find("On");
    const Ref<Object> off = root->Find("Off");
    root->Find("Switch")->Show();
    EXPECT_TRUE(on->IsShown());
    EXPECT_FALSE(off->IsShown());
    // Hiding the switch does not undo its showing: "Off" was visible at first but stays hidden.
    root->Find("Switch")->Hide();
    EXPECT_FALSE(on->IsShown());
    EXPECT_FALSE(off->IsShown());
}

}  // namespace

/*
 * Exercises the level camera in a running level: the corners of its view, its answer to the
 * screen's shape, the doors that hold it, and the moves, looks and shakes that take over for a
 * while. The fixture starts a level, puts the tank at z = 200 and lets three seconds pass, so a
 * test begins with a camera that has had time to catch up. Tests then move the tank or call the
 * camera directly, let frames run, and compare positions, since the camera acts over frames and
 * not within the call.
 */
#include "world/camera/CameraMgr.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"

namespace {

class CameraMgrTest : public LevelTest {
protected:
    CameraMgrTest() {
        StartLevel();
        camera = CameraMgr::self;
        PutTankAt(200);
        RunSeconds(3);
    }

    static void PutTankAt(float z) { Tool::SetPositionZ(Player::self->Owner(), z); }
    float CameraZ() const { return camera->Owner().Position().z; }
    // Positive when the camera is further along z than the tank.
    float Lead() const { return CameraZ() - Player::self->Owner().Position().z; }

    Ref<CameraMgr> camera;
};

TEST_F(CameraMgrTest, TheCornersAreThoseOfThePicture) {
    const ViewCorners corners = camera->getCornersPos();
    // In viewport units 0 is left or bottom and 1 is right or top, so the corners come as upper
    // left, upper right, lower left, lower right.
    const Vec2 expected[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(camera->thisCamera->WorldToViewportPoint(corners[i]), IsNear({expected[i], camera->savedeepth}));
    }
    EXPECT_NEAR(camera->TheCameraZArea, corners[1].z - corners[0].z, 1e-2f);
    // The second argument widens the view: a point 2 past the right edge is inside with a margin
    // of 2.1, and one 2 before the left edge is outside with 1.9.
    EXPECT_TRUE(camera->IsInCameraViewZ(corners[1].z + 2, 2.1f));
    EXPECT_FALSE(camera->IsInCameraViewZ(corners[0].z - 2, 1.9f));

    camera->thisCamera->SetEnabled(false);
    // A disabled camera sees nothing along z, not even its own place, while the test along y still
    // says yes.
    EXPECT_FALSE(camera->IsInCameraViewZ(CameraZ(), 0));
    EXPECT_TRUE(camera->IsInCameraViewY(5, 0));
}

TEST_F(CameraMgrTest, ANarrowScreenSeesAsMuchOfTheRoadAndMoreAboveAndBelow) {
    const float road = camera->GetGameraPosDis(CameraMgr::CameraPos::Z);
    const float height = camera->GetGameraPosDis(CameraMgr::CameraPos::Y);
    for (const char* size : {"1024x768", "1280x1024"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        RunFrames(2);
        EXPECT_NEAR(camera->GetGameraPosDis(CameraMgr::CameraPos::Z), road, road * 1e-3f) << size;
        EXPECT_GT(camera->GetGameraPosDis(CameraMgr::CameraPos::Y), height * 1.2f) << size;
    }
    Screen::SetMode(ScreenMode::Parse("2560x1080"));
    RunFrames(2);
    EXPECT_GT(camera->GetGameraPosDis(CameraMgr::CameraPos::Z), road * 1.2f) << "a wide screen sees more of it";
    EXPECT_NEAR(camera->GetGameraPosDis(CameraMgr::CameraPos::Y), height, height * 1e-3f);
}

TEST_F(CameraMgrTest, ADoorHoldsItOnlyWhileFollowingWouldBringItNearer) {
    struct Case {
        // A negative distance puts the door inside the view.
        float startDoor;  // outside the view's edges
        float endDoor;
        float step;
        bool isHeld;
    };
    // For a step of 2 forward, an end door 0.9 past the right edge holds the camera and one at 1.1
    // does not. Backward, the start door holds only once it is inside the view, as at -0.1. A step
    // away from the near door is free.
    for (const Case& test : {Case{50, 0.9f, 2, true}, Case{50, 1.1f, 2, false}, Case{50, 0.9f, -2, false},
                             Case{-0.1f, 50, -2, true}, Case{0.1f, 50, -2, false}, Case{-0.1f, 50, 2, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.startDoor, test.endDoor, test.step));
        PutTankAt(200);
        // Replaces the doors left by the previous case, which could otherwise hold the camera here
        // before the view is measured.
        camera->SetDoor(true);
        camera->SetMoveToLookTarget();
        const float before = CameraZ();
        const ViewCorners corners = camera->getCornersPos();
        camera->SetDoor(false, corners[0] - kForward * test.startDoor, corners[1] + kForward * test.endDoor);
        PutTankAt(200 + test.step);
        RunFrames(1);
        EXPECT_EQ(camera->isLockScene, test.isHeld);
        // Compared exactly, because a held camera must not creep at all.
        EXPECT_EQ(CameraZ() == before, test.isHeld);
    }
}

TEST_F(CameraMgrTest, AnEndlessRunHasNoEndDoor) {
    Data::self->endlessMode = true;
    camera->SetDoor(true);
    PutTankAt(kLength - 10);
    RunSeconds(3);
    EXPECT_NEAR(Lead(), camera->Oriwide, 0.01f);
}

TEST_F(CameraMgrTest, AMoveTakesTheControlAwayUntilItEnds) {
    const float width = camera->TheCameraZArea;
    // Twice the depth shows twice the width, and a lead of 0 puts the camera level with the tank.
    // The move takes 1 second, so it is looked at after 0.5 and after 1.1.
    camera->SetCameraMove(false, camera->Orideepth * 2, 50, 0, 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(Player::self->IsDisControl);
    RunSeconds(0.6f);
    EXPECT_FALSE(Player::self->IsDisControl);
    EXPECT_NEAR(Lead(), 0, 0.01f);
    EXPECT_NEAR(camera->TheCameraZArea, width * 2, 0.01f);
}

TEST_F(CameraMgrTest, ALookReturnsToTheAngleFromBeforeItEvenIfInterrupted) {
    const Vec3 place = camera->Owner().Position();
    const Vec3 forward = camera->Owner().Forward();
    // A stay of -1 would keep the camera there; this look is cut off at 0.3 of its 0.5 seconds of
    // flight.
    camera->MoveToTarget({60, 20, 260}, {5, 300, 0}, -1, 0.5f, 0.5f, true);
    RunSeconds(0.3f);
    // Arrives after 0.5 seconds, stays until 1.5 and is back at 2.0, so the checks at 1.0 and 2.2
    // fall within the stay and after the return.
    camera->MoveToTarget({60, 20, 280}, {5, 320, 0}, 1, 0.5f, 0.5f, true);
    RunSeconds(1);
    EXPECT_THAT(camera->Owner().Position(), IsNear({60, 20, 280}));
    EXPECT_THAT(camera->Owner().EulerAngles(), IsNear({5, 320, 0}, 0.01f));
    RunSeconds(1.2f);
    EXPECT_THAT(camera->Owner().Position(), IsNear(place, 0.01f));
    EXPECT_THAT(camera->Owner().Forward(), IsNear(forward));
    EXPECT_TRUE(camera->isCanMove);
}

TEST_F(CameraMgrTest, AShakeMovesThePictureButNotTheViewAndEndsByItself) {
    const Vec3 place = camera->Owner().Position();
    camera->shakeScreen(CameraMgr::ShakeType::shakeType1);
    RunFrames(3);
    // The shaken picture comes from a camera below ShakeScreenCamera, so code that reads the main
    // camera's position is not disturbed.
    EXPECT_GT(Distance(camera->ShakeScreenCamera->GetInChildren<Camera>()->Owner().Position(), place), 0.05f);
    EXPECT_THAT(camera->Owner().Position(), IsNear(place));
    RunSeconds(1);
    EXPECT_FALSE(camera->ShakeScreenCamera->IsShown());
}

}  // namespace

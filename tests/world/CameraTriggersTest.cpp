/*
 * Puts camera triggers from their templates where the tank stands and watches the camera they
 * drive. A trigger fires on contact in the next frames, marks itself as fired and passes its
 * values to CameraMgr, which moves over time; the tests therefore check the mark first, then the
 * camera during and after its motion. The shake is the exception: it needs no contact and starts
 * as it is shown.
 */
#include "engine/render/Camera.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"
#include "world/camera/CameraTriggers.h"

namespace {

class CameraTriggersTest : public LevelTest {
protected:
    CameraTriggersTest() { StartLevel(); }

    static Player& Tank() { return *Player::self; }
    static CameraMgr& Cam() { return *CameraMgr::self; }

    /// A trigger from its template, with the tank standing in it.
    Ref<Object> PlaceAtTank(std::string_view name, std::string_view with = "{}") {
        const float z = Tank().Owner().Position().z;
        return Spawn(fmt::format(R"({{ "base": "{}", "at": [0, 0, {}], "with": {} }})", name, z, with));
    }
};

TEST_F(CameraTriggersTest, AViewChangeTakesControlForItsGlideAndFiresOncePerShowing) {
    // The depth is kept along x, which is why the camera ends up 120 from the tank on that axis.
    const Ref<Object> trigger = PlaceAtTank("world/camera_view", R"({ "depth": 120, "height": 40, "lead": 20 })");
    RunFrames(2);
    const Ref<SetCameraView> view = trigger->Get<SetCameraView>();
    ASSERT_TRUE(view->isCollider);
    EXPECT_EQ(Cam().savedeepth, 120);
    EXPECT_TRUE(Tank().IsDisControl);
    RunSeconds(1.1f);
    EXPECT_FALSE(Tank().IsDisControl);
    EXPECT_NEAR(Cam().Owner().Position().x - Tank().Owner().Position().x, 120, 1);

    // Armed again by showing it anew, and the tank is still inside.
    view->CameraSetDeepth = 100;
    // Hiding and showing clears the fired mark. The new depth of 100 tells a second firing from
    // the first, which left 120.
    trigger->Hide();
    trigger->Show();
    RunFrames(2);
    EXPECT_TRUE(view->isCollider);
    EXPECT_EQ(Cam().savedeepth, 100);
}

struct LookCase {
    const char* name;
    float delay;
    // Seconds spent at the point; a negative value means the camera does not come back.
    float stay;
    // False for the look that stays for good: the player must be able to drive on under it.
    bool isControlTaken;
};

class CameraLookTest : public CameraTriggersTest, public testing::WithParamInterface<LookCase> {};

TEST_P(CameraLookTest, TheCameraFliesToThePointAndComesBackUnlessItStays) {
    const LookCase& c = GetParam();
    const Ref<Object> trigger = PlaceAtTank(
        "world/camera_look", fmt::format(R"({{ "eye": [90, 30, 60], "delay": {}, "stay": {} }})", c.delay, c.stay));
    const Ref<ColliderCameraLook> look = trigger->Get<ColliderCameraLook>();
    const Vec3 eye = trigger->Position() + Vec3(90, 30, 60);
    // The eye is given relative to the trigger and already turned into a place in the world.
    EXPECT_TRUE(Near(look->targetPos, eye));
    const Vec3 before = Cam().Owner().Position();

    RunFrames(1);
    ASSERT_TRUE(look->isColliderOnce);
    EXPECT_EQ(Tank().IsDisControl, c.isControlTaken);
    // With no delay the camera is on its way in the frame of the contact.
    EXPECT_EQ(Cam().isCanMove, c.delay > 0);
    // The flight takes about a second after the delay, so the delayed look is checked at 0.8 +
    // 1.05 = 1.85 seconds.
    RunSeconds(c.delay + 1.05f);
    EXPECT_TRUE(Near(Cam().Owner().Position(), eye));
    // Shows that the eye is not where the camera began, so being there proves a flight.
    EXPECT_FALSE(Near(before, eye));

    // Without the lower bound of 0, a stay of -1 would shorten the wait to 0.2 seconds.
    RunSeconds(std::max(c.stay, 0.0f) + 1.2f);
    EXPECT_FALSE(trigger->Find("Barrier")->IsShown());
    EXPECT_FALSE(Tank().IsDisControl);
    if (c.stay < 0) {
        EXPECT_TRUE(Near(Cam().Owner().Position(), eye));
    } else {
        EXPECT_TRUE(Cam().isCanMove);
        EXPECT_NEAR(Cam().Owner().Position().x - Tank().Owner().Position().x, Cam().savedeepth, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, CameraLookTest,
                         testing::Values(LookCase{"AtOnce", 0, 1, true}, LookCase{"Delayed", 0.8f, 0.5f, true},
                                         LookCase{"StaysForGood", 0, -1, false}),
                         [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST_F(CameraTriggersTest, AReturnMovesTheCameraOnceAndZoomsForTenSeconds) {
    const Vec3 before = Cam().Owner().LocalPosition();
    const Ref<ReturnCamera> back =
        PlaceAtTank("world/camera_return", R"({ "move": [-20, -5, 0], "lens": 20 })")->Get<ReturnCamera>();
    RunFrames(1);
    ASSERT_TRUE(back->isTriggered);
    // A reference, to read the live value as it zooms; the line below keeps a copy of the first
    // one.
    float& lens = Cam().thisCamera->fieldOfView;
    const float start = lens;
    Cam().isCanMove = false;  // so that following does not undo the move
    RunSeconds(1.05f);
    EXPECT_TRUE(Near(Cam().Owner().LocalPosition(), before + Vec3(-20, -5, 0)));
    // After one second the move is over but the zoom is still between its start and 20.
    EXPECT_LT(lens, start);
    EXPECT_GT(lens, 20);
    // Brings the time to 10.55 seconds, just past the end of the zoom.
    RunSeconds(9.5f);
    EXPECT_TRUE(back->isResetDowm);
    EXPECT_NEAR(lens, 20, 0.01);
    // A zoom that was still running would write 20 over this value within the two frames.
    lens = start;
    RunFrames(2);
    EXPECT_EQ(lens, start);
}

TEST_F(CameraTriggersTest, AShakeShakesWheneverItIsShown) {
    const Ref<Object> shake = Spawn(R"({ "base": "world/camera_shake", "with": { "hard": true } })");
    // No frame has run since the spawn, so the shake began in the showing itself.
    EXPECT_TRUE(Cam().ShakeScreenCamera->IsShown());
    RunSeconds(1.5f);
    ASSERT_FALSE(Cam().ShakeScreenCamera->IsShown());
    shake->Hide();
    shake->Show();
    EXPECT_TRUE(Cam().ShakeScreenCamera->IsShown());
    // A hard shake uses the first shake camera and leaves the second one hidden.
    EXPECT_FALSE(Cam().ShakeScreenCamera2->IsShown());
}

}  // namespace

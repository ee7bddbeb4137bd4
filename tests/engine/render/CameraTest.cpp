/*
 * Checks the conversions between world, viewport and screen against points worked out by hand, and
 * then which camera counts as the main one. Viewport x and y run from 0 to 1 and screen ones in
 * pixels, while z is the distance in front of the camera in both.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "tests/support/EngineTest.h"

namespace {

class CameraTest : public EngineTest {
protected:
    // The width in the cases below rests on this shape: 20 * 960 / 540 = 35.56.
    CameraTest() { Screen::SetMode({960, 540}); }
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreenEvenWhenHidden) {
    // With 90 degrees, the view 10 units away is 20 high and 35.56 wide.
    const Ref<Object> object = Spawn(R"({"at": [10, 5, 0], "turn": [0, 270, 0], "scale": 3, "Camera": 90})");
    object->Hide();
    const Camera& camera = *object->Get<Camera>();
    EXPECT_TRUE(camera.IsEnabled());

    // The camera looks along -x, and its scale of 3 must not change distances. In the last case
    // the view 20 units away is 40 high, so 10 units up gives 0.5 + 10 / 40 = 0.75.
    const struct {
        Vec3 world;
        Vec3 viewport;
    } cases[] = {
        {{0, 5, 0}, {0.5f, 0.5f, 10}},
        {{0, -5, -17.7778f}, {0, 0, 10}},
        {{0, 15, 17.7778f}, {1, 1, 10}},
        {{-10, 15, 17.7778f}, {0.75f, 0.75f, 20}},
    };
    for (const auto& [world, viewport] : cases) {
        // The distance is not scaled: (0.5, 0.5, 10) becomes (480, 270, 10).
        const Vec3 screen = viewport * Vec3(960, 540, 1);
        EXPECT_THAT(camera.WorldToViewportPoint(world), IsNear(viewport));
        EXPECT_THAT(camera.ViewportToWorldPoint(viewport), IsNear(world));
        EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear(screen, 0.01f));
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world));
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_THAT(ray.At(Distance(ray.origin, world)), IsNear(world));
    }
    // x = 20 lies behind the camera at x = 10, which shows as a negative z.
    EXPECT_LT(camera.WorldToScreenPoint({20, 5, 0}).z, 0);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstShownOneWithTheTag) {
    Spawn(R"({"Camera": {}})");
    EXPECT_FALSE(Camera::Main());

    const Ref<Object> first = Spawn(R"({"tag": "MainCamera", "Camera": {}})");
    const Ref<Object> second = Spawn(R"({"tag": "MainCamera", "Camera": {}})");
    EXPECT_EQ(Camera::Main(), first->Get<Camera>());
    first->Hide();
    EXPECT_EQ(Camera::Main(), second->Get<Camera>());
    second->Destroy();
    // The destroyed camera is gone once a frame has run, and the first is still hidden, so none is
    // left.
    RunFrames(1);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace

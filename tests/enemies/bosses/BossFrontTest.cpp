#include <algorithm>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/Model.h"
#include "flow/chapters/ChapterMgr.h"
#include "tests/enemies/bosses/BossFightTest.h"

namespace {

/// Where one model is drawn in the picture that the level's camera takes: a rectangle, in units of the road at the
/// depth of play. The camera shows the near side of a wide body farther out than its middle.
struct Drawn {
    float left = kInfinity;
    float right = -kInfinity;
    float bottom = kInfinity;
    float top = -kInfinity;

    bool SharesRowsWith(const Drawn& other) const { return bottom < other.top && other.bottom < top; }
};

std::vector<Drawn> DrawnParts(const Object& actor) {
    const CameraMgr& camera = *CameraMgr::self;
    std::vector<Drawn> parts;
    for (const Ref<Model>& model : actor.GetAllInChildren<Model>()) {
        if (!model->Owner().IsShown() || model->ReadMesh().vertices.empty()) {
            continue;
        }
        const Mat4& world = model->Owner().WorldMatrix();
        Drawn& part = parts.emplace_back();
        for (const Vertex& corner : model->ReadMesh().vertices) {
            const Vec3 seen = camera.thisCamera->WorldToViewportPoint(Vec3(world * Vec4(corner.position, 1)));
            part.left = std::min(part.left, seen.x * camera.TheCameraZArea);
            part.right = std::max(part.right, seen.x * camera.TheCameraZArea);
            part.bottom = std::min(part.bottom, seen.y * camera.TheCameraYArea);
            part.top = std::max(part.top, seen.y * camera.TheCameraYArea);
        }
    }
    return parts;
}

/// How far the boss's parts begin to the right of the tank's, of those that are drawn at the same height as one of the
/// tank's: below zero where the two are drawn into each other.
float GapInThePicture(const Object& tank, const Object& boss) {
    float gap = kInfinity;
    for (const Drawn& bossPart : DrawnParts(boss)) {
        for (const Drawn& tankPart : DrawnParts(tank)) {
            if (bossPart.SharesRowsWith(tankPart)) {
                gap = std::min(gap, bossPart.left - tankPart.right);
            }
        }
    }
    return gap;
}

/// A boss that drives in on a car, and stands on the open road before a tank that is held forward.
class BossFrontTest : public BossFightTest, public testing::WithParamInterface<const char*> {
protected:
    BossFrontTest() {
        ChapterMgr::self->chaptersCtrl[0].BossHpConfigues = {{BossType::Boss0, 1000}, {BossType::Boss1, 1000}};
    }
};

// The tank stops where the front of the boss's body is, and his car is drawn within that front: else the picture
// showed the tank in the car's bonnet, its gun through the bumper.
TEST_P(BossFrontTest, TheTankHeldForwardStopsBeforeTheCarsDrawing) {
    const Ref<Biont> boss = Summon<Biont>(GetParam());
    RunUntil([] { return IsPlayerFree(); }, 30);
    Input::InjectKey(Key::D, true);
    RunSeconds(4);
    const float gap = GapInThePicture(Player::self->Owner(), boss->Owner());
    Input::InjectKey(Key::D, false);
    EXPECT_TRUE(boss->IsInTheWay());
    EXPECT_GT(gap, 0);
    EXPECT_LT(gap, 3) << "the tank stops close to him";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFrontTest, testing::Values("BossKingOfTool", "BossShoePig"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

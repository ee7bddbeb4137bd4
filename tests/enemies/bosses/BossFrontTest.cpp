#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/MeshData.h"
#include "engine/render/Model.h"
#include "flow/chapters/ChapterMgr.h"
#include "tests/enemies/bosses/BossFightTest.h"

namespace {

/// Where the drawings of an actor's models reach along the road, toward its start and toward its end.
struct Reach {
    float back = kInfinity;
    float front = -kInfinity;
};

Reach DrawnReach(const Object& actor) {
    Reach reach;
    for (const Ref<Model>& model : actor.GetAllInChildren<Model>()) {
        if (!model->Owner().IsShown()) {
            continue;
        }
        const Mat4& world = model->Owner().WorldMatrix();
        for (const Vertex& corner : model->ReadMesh().vertices) {
            const float z = Vec3(world * Vec4(corner.position, 1)).z;
            reach.back = std::min(reach.back, z);
            reach.front = std::max(reach.front, z);
        }
    }
    return reach;
}

/// A boss that drives in on a car, and stands on the open road before a tank that is held forward.
class BossFrontTest : public BossFightTest, public testing::WithParamInterface<const char*> {
protected:
    BossFrontTest() {
        ChapterMgr::self->chaptersCtrl[0].BossHpConfigues = {{BossType::Boss0, 1000}, {BossType::Boss1, 1000}};
    }
};

// The tank stops where the front of the boss's body is, and his car is drawn within that front: else the tank stood
// in the car's bonnet, its gun through the bumper.
TEST_P(BossFrontTest, TheTankHeldForwardStopsBeforeTheCarsDrawing) {
    const Ref<Biont> boss = Summon<Biont>(GetParam());
    RunUntil([] { return IsPlayerFree(); }, 30);
    Input::InjectKey(Key::D, true);
    RunSeconds(4);
    const float tankFront = DrawnReach(Player::self->Owner()).front;
    const float bossBack = DrawnReach(boss->Owner()).back;
    Input::InjectKey(Key::D, false);
    EXPECT_TRUE(boss->IsInTheWay());
    EXPECT_LT(tankFront, bossBack);
    EXPECT_LT(bossBack - tankFront, 3) << "the tank stops close to him";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFrontTest, testing::Values("BossKingOfTool", "BossShoePig"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

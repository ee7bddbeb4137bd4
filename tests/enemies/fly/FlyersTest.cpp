#include "enemies/fly/Hazards.h"
#include "enemies/fly/MovePathControl.h"
#include "enemies/fly/SpecialEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "tests/game_support/LevelTest.h"
#include "world/paths/PathController.h"

namespace {

using State = ObjectBase::StateEnum;

class FlyersTest : public LevelTest {
protected:
    FlyersTest() {
        StartLevel(1);
        FollowC::self->BeInvincible = false;
    }

    static Object& Plane() { return FollowC::self->Owner(); }

    /// Takes a flier from the pool, that far ahead of the plane and that high above it, onto those paths.
    static Ref<ObjectBase> Launch(const std::string& kind, std::vector<std::string> paths = {"flyers/paths/straight"},
                                  Vec3 offset = {0, 0, 30}) {
        const Ref<Object> flier =
            Data::self->objectPool->SetSpawn(Templates::Get("flyers/" + kind), Plane().Position() + offset);
        List<AddMovePath> entries;
        for (const std::string& path : paths) {
            entries.Add({.movePath = Templates::Get(path)});
        }
        flier->Get<MovePathControl>()->SetInit(entries);
        return flier->Get<ObjectBase>();
    }

    bool Within(float seconds, const std::function<bool()>& condition) {
        for (float time = 0; time < seconds && !condition(); time += kFrame) {
            RunFrames(1);
        }
        return condition();
    }

    static void Hit(ObjectBase& flier, int attack) { flier.SetReceiveAttack(attack, kZero, false, HurtType::Red, 0, false); }
};

}  // namespace

namespace {

class EveryFlier : public FlyersTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryFlier, FliesItsPathIsKilledAndComesBackFromThePool) {
    const int kills = ChapterMgr::self->CurResucedEnemyNum;
    const Ref<ObjectBase> flier = Launch(GetParam());
    const float startZ = flier->Owner().Position().z;
    const int level = Data::self->GetChapterLv();
    EXPECT_EQ(flier->maxHp, flier->baseHp + flier->baseHpAdd * level);
    EXPECT_EQ(flier->curStateType, State::Move);
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.Contains(flier));
    EXPECT_EQ(flier->attackTargetObj, FollowC::self);

    RunSeconds(1);
    EXPECT_LT(flier->Owner().Position().z, startZ - 8);  // it flies the plane's way
    const Ref<PathController> path = flier->Get<MovePathControl>()->curPathCon;
    ASSERT_TRUE(path);

    Hit(*flier, flier->maxHp / 2);
    EXPECT_EQ(flier->curStateType, State::Hurt);
    EXPECT_TRUE(Within(1, [&] { return flier->curStateType == State::Move; }));
    Hit(*flier, flier->maxHp);
    EXPECT_TRUE(flier->isDead);
    EXPECT_EQ(flier->curStateType, State::Dead);
    EXPECT_TRUE(Within(4, [&] { return !flier->Owner().IsShown(); }));
    EXPECT_FALSE(path->Owner().IsShown());  // the path went back to its pool
    EXPECT_FALSE(Data::self->curSkyEnemyBionts.Contains(flier));
    EXPECT_EQ(ChapterMgr::self->CurResucedEnemyNum, kills + 1);

    const Ref<ObjectBase> again = Launch(GetParam());
    EXPECT_EQ(again, flier);
    EXPECT_FALSE(again->isDead);
    EXPECT_EQ(again->curHp, again->maxHp);
    EXPECT_EQ(again->curStateType, State::Move);
    Hit(*again, again->maxHp);
    EXPECT_TRUE(Within(4, [&] { return !again->Owner().IsShown(); }));
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryFlier,
                         testing::Values("bee_pig", "eye_drone", "armor_beetle", "elite_eye", "big_mouth"));

TEST_F(FlyersTest, AFlierThatHasBeenInViewVanishesOnceItLeavesIt) {
    // Spawned beyond the right edge, it is kept until it has once come in.
    const Ref<ObjectBase> late = Launch("bee_pig", {"flyers/paths/straight"}, {0, 0, 200});
    RunSeconds(2);
    EXPECT_TRUE(late->Owner().IsShown());
    const Ref<SpecialEnemy> special = late->Owner().Get<SpecialEnemy>();
    EXPECT_FALSE(special->BeHasInCamera);

    const Ref<ObjectBase> passing = Launch("bee_pig", {"flyers/paths/straight"}, {0, 0, 10});
    EXPECT_TRUE(Within(1, [&] { return passing->Owner().Get<SpecialEnemy>()->BeHasInCamera; }));
    EXPECT_TRUE(Within(10, [&] { return !passing->Owner().IsShown(); }));
    EXPECT_TRUE(passing->isDead);
}

TEST_F(FlyersTest, ARammerHurtsWhatItTouchesAndDiesOfIt) {
    const int hp = FollowC::self->curHp;
    const Ref<ObjectBase> bee = Launch("bee_pig", {"flyers/paths/straight"}, {0, 0, 0});
    EXPECT_TRUE(Within(0.5f, [&] { return bee->isDead; }));
    EXPECT_EQ(FollowC::self->curHp, hp - bee->attackDamage);
    EXPECT_EQ(bee->curStateType, State::Dead);
}

TEST_F(FlyersTest, AnEliteHurtsInBurstsAndTakesTheCrashDamage) {
    FlyShootModel::self = Spawn(R"({ "FlyShootModel": {} })")->Get<FlyShootModel>();
    const int hp = FollowC::self->curHp;
    const Ref<ObjectBase> elite = Launch("armor_beetle", {"flyers/paths/drift"}, {0, 0, 0});
    elite->Owner().Get<MovePathControl>()->SetTargetDead();  // it hangs on the plane
    RunFrames(1);
    EXPECT_LT(FollowC::self->curHp, hp);
    EXPECT_FALSE(elite->isDead);
    EXPECT_LE(elite->curHp, elite->maxHp - FollowC::self->GetColliderDamage());

    const Ref<EliteEnemy> burst = elite->Owner().Get<EliteEnemy>();
    ASSERT_TRUE(Within(1, [&] { return !burst->BeAttack; }));
    const int resting = FollowC::self->curHp;
    RunSeconds(0.5f);  // a touch that lasts through the rest hurts nobody
    EXPECT_EQ(FollowC::self->curHp, resting);

    FlyShootModel::self->isAccelerate = true;
    const Ref<ObjectBase> rushing = Launch("armor_beetle", {"flyers/paths/drift"}, {0, 0, 0});
    EXPECT_TRUE(Within(0.2f, [&] { return rushing->isDead; }));
}

}  // namespace

/*
 * Plays the toy king's fight from his entrance through his attack cycle to his death and his
 * second use. The fixture summons him and reads his state and that of his soldiers from the StateI
 * integer of their animators, so his singletons may be asked only after a summon. The entrance
 * test starts from Arrive, the others from Face, which runs the game on until he is awake.
 */
#include "enemies/bosses/toyking/BossKingOfTool.h"
#include "enemies/bosses/toyking/KingParts.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/pool/Pool.h"
#include "tests/enemies/bosses/BossFightTest.h"

namespace {

using KingState = MonsterKingTool::KingToolState;
using SoldierState = MonsterKingSoldier::KingSoldierState;

/// The toy king, driven in by a zone.
class ToyKingTest : public BossFightTest {
protected:
    // Set before a test body summons him. The 600 and 400 of the bar test add up to this 1000.
    ToyKingTest() { ChapterMgr::self->chaptersCtrl[0].BossHpConfigues = {{BossType::Boss0, 1000}}; }

    /// His arena is locked: the camera move at its end gives back the control that his death takes.
    Ref<BossKingOfTool> Arrive() { return Summon<BossKingOfTool>("BossKingOfTool", false, 70); }

    Ref<BossKingOfTool> Face() {
        const Ref<BossKingOfTool> boss = Arrive();
        RunUntil([&] { return boss->isAwake; });
        return boss;
    }

    static KingState King() { return static_cast<KingState>(MonsterKingTool::self->kingAni->GetInteger("StateI")); }
    static SoldierState Soldiers() {
        return static_cast<SoldierState>(MonsterKingSoldier::self->kingSoldierAni->GetInteger("StateI"));
    }

    void AwaitKing(KingState state, float seconds = 10) {
        RunUntil([=] { return King() == state; }, seconds);
    }

    /// Kills him, and waits until he is gone and the zone has let the player go.
    void Beat(const Ref<BossKingOfTool>& boss) {
        Kill(*boss);
        // Checked before another frame runs, because the end of the zone gives the control back.
        EXPECT_TRUE(Player::self->IsDisControl);
        RunUntil([&] { return !boss->Owner().IsShown(); });
        AwaitTheZonesEnd();
    }
};

TEST_F(ToyKingTest, HeDrivesInHittableAndLetsThePlayerAndThePartnerGoWhenHisEntranceEnds) {
    const Ref<BossKingOfTool> boss = Arrive();
    EXPECT_EQ(Data::self->curAttackBossNum, 1);
    EXPECT_TRUE(boss->BossCamera->IsShown());
    EXPECT_TRUE(Player::self->IsDisControl && FollowC::self->isStandBy);
    const float startZ = boss->Owner().Position().z;
    Hit(*boss, 100);
    EXPECT_EQ(boss->curHp, boss->maxHp - 100);

    // moveTime covers the drive, with 0.1 s to spare. He drives toward smaller z, so moveDis is
    // subtracted below.
    RunSeconds(boss->moveTime + 0.1f);
    EXPECT_NEAR(boss->Owner().Position().z, startZ - boss->moveDis, 1);
    EXPECT_FALSE(boss->BossCamera->IsShown());

    RunUntil([&] { return boss->isAwake; });
    EXPECT_FALSE(Player::self->IsDisControl || FollowC::self->isStandBy);
    EXPECT_EQ(King(), KingState::嘲讽);
}

TEST_F(ToyKingTest, HeShiversTauntsAndOrdersTheBombsThatLandWhereTheTankStood) {
    const Ref<BossKingOfTool> boss = Face();
    AwaitKing(KingState::攻击);
    AwaitKing(KingState::待机);
    EXPECT_EQ(Soldiers(), SoldierState::扔炸弹);
    const int before = Player::self->curHp;

    // He idles for attackInterval before he shivers; the half second is slack.
    AwaitKing(KingState::发抖, boss->attackInterval + 0.5f);
    AwaitKing(KingState::嘲讽, 2);
    RunSeconds(0.5f);  // the bombs fly for a while
    EXPECT_GT(before - Player::self->curHp, 0);
}

TEST_F(ToyKingTest, ABarLostWhileHeIdlesMakesHimShiverAtOnce) {
    const Ref<BossKingOfTool> boss = Face();
    // Puts the timed shiver out of the test's reach, so that the one at the end can come from the
    // hits alone.
    boss->attackInterval = 100;
    AwaitKing(KingState::待机);
    RunSeconds(0.5f);
    Hit(*boss, 600);
    RunFrames(3);
    EXPECT_EQ(King(), KingState::待机);
    // 600 stayed within the bar; 600 + 400 = 1000 uses it up.
    Hit(*boss, 400);
    RunFrames(3);
    EXPECT_EQ(King(), KingState::发抖);
}

TEST_F(ToyKingTest, HitsOfNoDamageOrAfterDeathChangeNothingAndARedOneFlashes) {
    const Ref<BossKingOfTool> boss = Face();
    const Ref<Object> flash = boss->RedBodyTF[0];
    // Simply subtracted, -50 would raise his health by 50. The hits are red so that a missing
    // flash is due to the damage and not to the type.
    for (const int nothing : {0, -50}) {
        Hit(*boss, nothing, HurtType::Red);
    }
    EXPECT_EQ(boss->curHp, boss->maxHp);
    EXPECT_FALSE(flash->IsShown());
    Hit(*boss, 900, HurtType::Red);
    EXPECT_EQ(boss->curHp, boss->maxHp - 900);
    EXPECT_TRUE(flash->IsShown());

    Kill(*boss);
    const int left = boss->curHp;
    Hit(*boss, 100);
    EXPECT_EQ(boss->curHp, left);
    // Orders given straight to the king and the soldiers must not replace 死亡 either.
    MonsterKingTool::self->SetState(KingState::嘲讽);
    MonsterKingSoldier::self->SetAniState(SoldierState::扔炸弹);
    EXPECT_EQ(King(), KingState::死亡);
    EXPECT_EQ(Soldiers(), SoldierState::死亡);
}

TEST_F(ToyKingTest, HisDeathTakesTheMonstersWithHimAndAWreckIsLeft) {
    const Ref<BossKingOfTool> boss = Face();
    const Ref<Enemy> monster =
        Data::self->objectPool
            ->SetSpawn(Templates::Get("monsters/radish"), Player::self->Owner().Position() + kForward * 30.0f)
            ->Get<Enemy>();
    monster->SpawnInit();
    Kill(*boss);
    RunFrames(2);
    EXPECT_TRUE(monster->isDead);
    // The car is hidden before the king's own object, so the wreck is checked between the two
    // waits.
    RunUntil([&] { return !boss->kingCar->IsShown(); });
    EXPECT_TRUE(boss->_Dead[0].EffectObj->IsShown());
    RunUntil([&] { return !boss->Owner().IsShown(); });
    AwaitTheZonesEnd();
}

TEST_F(ToyKingTest, UsedAgainHeComesBackWholeWithHisDriverAndSoldiers) {
    const Ref<BossKingOfTool> boss = Face();
    const Ref<Object> driver = MonsterKingCar::self->carDriverAni->Owner();
    const Ref<Object> soldiers = MonsterKingSoldier::self->Owner();
    // Noted before the fight ends, since his death moves the driver under the king's own object.
    const Ref<Object> driverHome = driver->Parent();
    Beat(boss);
    EXPECT_EQ(driver->Parent(), &boss->Owner());

    // The summon must yield the same object, or the checks below would say nothing about reuse.
    ASSERT_EQ(Face(), boss);
    EXPECT_EQ(driver->Parent(), driverHome);
    EXPECT_EQ(soldiers->Parent(), &boss->Owner());
    EXPECT_TRUE(boss->kingCar->IsShown());
    EXPECT_EQ(boss->curHp, boss->maxHp);
    Beat(boss);
}

}  // namespace

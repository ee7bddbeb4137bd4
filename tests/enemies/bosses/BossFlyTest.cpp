#include <fmt/format.h>

#include "enemies/bosses/BossFly.h"
#include "enemies/bosses/bossfly/BossFlyThrow.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/base/Tool.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"
#include "tests/game_support/LevelTest.h"

namespace {

using State = ObjectBase::StateEnum;

/// The boss on its own, in a ground fight of chapter 1, without its template's animation.
class BossFlyTest : public LevelTest {
protected:
    static constexpr int kFullHp = 100;

    BossFlyTest() {
        StartLevel(1);
        const Ref<Object> body = Object::Create("BossFly");
        boss = body->Add<BossFly>();
        boss->objEnum = ObjectEnum::OBJ_Boss;
        boss->MoveToSkyOnHp = 0.5f;
        boss->HurtAniDelayTime = 1;
        boss->maxHp = kFullHp;
        boss->curHp = kFullHp;
    }

    /// The ground fight after the walk-in, the transformation and the first taunt.
    void StartGround() {
        boss->SetBossFlyInSky(false);
        boss->BeInvincible = false;
        boss->SetState(State::Idle);
    }

    void Hit(int attack) { boss->SetReceiveAttack(attack, kZero, false, HurtType::Red, 0, false); }

    Ref<BossFly> boss;
};

// Tank 5's merge and the trials take the partner away: the ground fight must end the same way without one.
class GroundEnd : public BossFlyTest, public testing::WithParamInterface<bool> {};

TEST_P(GroundEnd, HitsFlinchOnceAndTheLastGroundHitStartsTheTaunt) {
    const bool hasPartner = GetParam();
    if (!hasPartner) {
        FollowC::self->Owner().Destroy();
        RunFrames(1);
        ASSERT_FALSE(FollowC::self);
    }
    const float bosses = Data::self->curAttackBossNum;
    StartGround();
    EXPECT_EQ(Data::self->curAttackBossNum, bosses + 1);
    EXPECT_TRUE(Data::self->curGroundEnemyBionts.Contains(boss));

    Hit(10);
    EXPECT_EQ(boss->curHp, 90);
    EXPECT_EQ(boss->curStateType, State::Hurt);
    boss->SetState(State::Idle);
    Hit(10);
    EXPECT_EQ(boss->curStateType, State::Idle) << "a second hit within the delay does not flinch";
    boss->SetState(State::Attack);
    boss->hurtDelayTime = 0;
    Hit(10);
    EXPECT_EQ(boss->curStateType, State::Attack) << "nor does a hit during an attack";
    boss->SetState(State::Idle);

    Hit(kFullHp);  // from 70 % to below 0 at once
    EXPECT_EQ(boss->curStateType, State::Provocation);
    EXPECT_TRUE(boss->beProvacation);
    EXPECT_TRUE(boss->BeInvincible);
    EXPECT_FALSE(boss->isDead) << "it never dies on the ground";
    EXPECT_TRUE(Data::self->beBtnDisable);
    if (hasPartner) {
        EXPECT_TRUE(FollowC::self->isStandBy);
        EXPECT_FALSE(FollowC::self->existShootBiont);
    }
    const int hp = boss->curHp;
    boss->BeInvincible = false;
    Hit(10);
    EXPECT_EQ(boss->curHp, hp) << "the taunt takes no hits";
}

INSTANTIATE_TEST_SUITE_P(Partner, GroundEnd, testing::Bool());

TEST_F(BossFlyTest, TheEscapeKeepsTheZoneWaitingAndTheSkyDeathLetsItGo) {
    const float bosses = Data::self->curAttackBossNum;
    StartGround();
    boss->Owner().Hide();  // the end of the escape
    EXPECT_EQ(Data::self->curAttackBossNum, bosses + 1);
    EXPECT_FALSE(Data::self->curGroundEnemyBionts.Contains(boss));

    boss->Owner().Show();
    EXPECT_TRUE(boss->BeInvincible) << "invincible again until it comes";
    boss->Owner().Hide();  // the end of the death flight
    EXPECT_EQ(Data::self->curAttackBossNum, bosses);
}

TEST_F(BossFlyTest, TheFaceFollowsTheState) {
    const std::vector<std::pair<State, int>> faces{
        {State::Idle, 0},    {State::Move, 0},    {State::SkyMove, 0},   {State::FlyMoveIn, 0},
        {State::Hurt, 4},    {State::Dead, 7},    {State::DeadReady, 7}, {State::Provocation, 6},
        {State::LandGas, 2}, {State::SkyIdle, 5}, {State::SkyGas, 3},    {State::Attack, 1},
    };
    for (const auto& [state, face] : faces) {
        EXPECT_EQ(BossFly::FaceIndex(state), face) << static_cast<int>(state);
    }
}

TEST_F(BossFlyTest, AFlyBulletsHitShowsOnTheBody) {
    const Ref<CapsuleCollider> capsule = boss->Owner().Add<CapsuleCollider>();
    capsule->radius = 1;
    capsule->height = 4;
    boss->thisCapsuleCollider = capsule;
    boss->bodyCenterV3 = Vec3(0, 10, 20);
    EXPECT_THAT(boss->GetDamagePosition(Vec3(3, 50, 0)), IsNear(Vec3(8, 13, 19.5f))) << "the top plus its radius";
    EXPECT_THAT(boss->GetDamagePosition(Vec3(3, 0, 0)), IsNear(Vec3(8, 8, 19.5f)));
}

TEST_F(BossFlyTest, ADroneThatEndsTheBossEndsItOnce) {
    // The plane's drones call SetDead on whatever passes them, with no hit before it.
    Data::self->curSkyEnemyBionts.Add(boss);
    boss->SetDead();
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(boss->curStateType, State::Dead);
    RunSeconds(boss->DeadMoveTime + 0.5f);
    EXPECT_FALSE(boss->Owner().IsActive()) << "gone at the end of its death flight";
    EXPECT_FALSE(Data::self->curSkyEnemyBionts.Contains(boss));
}

// Throws

class BossFlyThrowTest : public BossFlyTest {
protected:
    BossFlyThrowTest() {
        WriteContent("templates/TestThrow/thrown.json", R"({ "active": false })");
        StartGround();
        boss->BeFlyInSky = true;
        boss->SetState(State::Attack);
        const Ref<Object> holder = Object::Create("Throws", boss->Owner());
        throwing = holder->Add<BossFly_AttackThrow>();
    }

    /// A step of `count` enemies, each thrown `next` seconds before the following one.
    AttackThrow Step(ThrowState state, int count, float at = 0, float next = 1) const {
        AttackThrow step{.throwState = state, .ThrowAniTimes = at};
        for (int i = 0; i < count; ++i) {
            step.ThrowEnemys.Add({.nomalEnemy = Templates::Get("TestThrow/thrown"), .ThrowNextTime = next});
        }
        return step;
    }

    /// Feeds the clip in play at that point.
    void Feed(float normalizedTime) {
        throwing->UpdateAnima(AnimatorStateInfo{.name = throwing->curThrowName, .normalizedTime = normalizedTime});
    }

    static int Thrown() {
        int count = 0;
        while (World::Find(fmt::format("thrown(Clone){}", count))) {
            ++count;
        }
        return count;
    }

    Ref<BossFly_AttackThrow> throwing;
};

TEST_F(BossFlyThrowTest, AFrontThrowLetsEachStepsEnemiesGoTogether) {
    throwing->ThrowCons = {Step(ThrowState::ThrowLeft, 3, 0.5f), Step(ThrowState::ThrowRight, 2, 0.3f)};
    throwing->SetStart(boss);
    EXPECT_EQ(throwing->curThrowName, "Attack1Start");
    Feed(1);
    EXPECT_EQ(throwing->curThrowName, "AttackLeft");
    Feed(0.4f);
    EXPECT_EQ(Thrown(), 0);
    Feed(0.5f);
    EXPECT_EQ(Thrown(), 3);
    Feed(1);
    EXPECT_EQ(throwing->curThrowName, "AttackRight");
    Feed(0.3f);
    EXPECT_EQ(Thrown(), 5);
    Feed(1);
    EXPECT_EQ(boss->curStateType, State::SkyMove);
}

TEST_F(BossFlyThrowTest, ABackThrowSpacesItsEnemiesAndEndsWithItsClip) {
    const Ref<Object> effect = Object::Create("BackEffect");
    effect->Hide();
    throwing->throwBackAni = effect;
    throwing->BeThrowBack = true;
    AttackThrow step = Step(ThrowState::ThrowBack, 2);
    step.ThrowEnemys[0].ThrowNextTime = 0.5f;
    throwing->ThrowCons = {step};
    throwing->SetStart(boss);
    EXPECT_EQ(throwing->curThrowName, "Attack2Start");
    Feed(1);
    EXPECT_EQ(throwing->curThrowName, "AttackBack");
    EXPECT_TRUE(effect->IsActive());

    Tool::deltaTime = 0.125f;
    Feed(0.1f);
    EXPECT_EQ(Thrown(), 1) << "the first goes at once";
    for (int frame = 0; frame < 3; ++frame) {
        Feed(0.2f);
    }
    EXPECT_EQ(Thrown(), 1);
    Feed(0.3f);
    EXPECT_EQ(Thrown(), 2) << "the second half a second later";
    EXPECT_EQ(throwing->curThrowName, "AttackEnd");
    EXPECT_FALSE(effect->IsActive());
    Feed(1);
    EXPECT_EQ(boss->curStateType, State::SkyMove);
}

TEST_F(BossFlyThrowTest, EnemiesStartAtTheBossesDepthWhateverThePoint) {
    const Ref<Object> left = Object::Create("Left");
    left->SetPosition(Vec3(40, 7, 9));
    boss->Owner().SetPosition(Vec3(-3, 0, 0));
    throwing->throwLeft = left;
    throwing->ThrowCons = {Step(ThrowState::ThrowLeft, 1, 0.5f)};
    throwing->SetStart(boss);
    Feed(1);
    Feed(0.5f);
    const Ref<Object> thrown = World::Find("thrown(Clone)0");
    ASSERT_TRUE(thrown);
    EXPECT_THAT(thrown->Position(), IsNear(Vec3(-3, 7, 9)));
}

}  // namespace

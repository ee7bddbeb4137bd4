#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/BossFly.h"
#include "enemies/bosses/bossfly/BossFlyThrow.h"
#include "enemies/fly/MovePathControl.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "tests/enemies/bosses/BossFightTest.h"
#include "tests/flow/fly/FlyModeTest.h"
#include "tests/game_support/LevelTest.h"

namespace {

using State = ObjectBase::StateEnum;
using PlaneState = FollowC::StateEnum;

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

// Through its entrance and its taunt it cannot be hurt, yet the tank's gun stays on it and the shells burst on it.
TEST_F(BossFlyTest, TheTankKeepsAimingAtItWhileItCannotBeHurt) {
    StartGround();
    const Vec3 ahead = Player::self->bodyCenterV3 + Vec3(0, 0, 30);
    boss->Owner().SetPosition(ahead);
    boss->bodyCenterV3 = ahead;
    boss->BeInvincible = true;
    Data::self->isAttackMode = true;
    Player::self->curAngry = 0;
    RunFrames(1);
    EXPECT_EQ(Player::self->AutoAttackEnemy, boss);

    const Vec3 muzzle = Player::self->bodyCenterV3 + Vec3(0, 0, 5);
    const Ref<Object> shell = Data::self->objectPool->SetSpawn(Templates::Get("weapons/shots/tank_shell"), muzzle);
    RunSeconds(0.35f);
    EXPECT_FALSE(shell->IsShown());
    EXPECT_GT(Player::self->curAngry, 0);
    EXPECT_EQ(boss->curHp, kFullHp);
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

/// The king from his template, at the locked gate where he comes.
class JunkKingAtHisGate : public BossFightTest {};

// In a locked fight the tank held forward drives through the monsters to the view's edge, and a boss's front stops it.
// The king counts as a boss, else it drove on into him and stood behind him, under the support button.
TEST_F(JunkKingAtHisGate, TheTankHeldForwardStopsAtHisFront) {
    const Ref<BossFly> boss = Summon<BossFly>("bossfly/BossFly", false);
    RunUntil([] { return IsPlayerFree(); });
    Input::InjectKey(Key::D, true);
    RunSeconds(3);
    Input::InjectKey(Key::D, false);
    const Player& tank = *Player::self;
    EXPECT_GE(boss->bodyCenterV3.z - tank.bodyCenterV3.z, boss->myTFWidth + tank.myTFWidth - 1);
}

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

    // Started again, it first waits out the second enemy's spacing of a second.
    throwing->SetStart(boss);
    Feed(1);
    for (int frame = 0; frame < 7; ++frame) {
        Feed(0.2f);
    }
    EXPECT_EQ(Thrown(), 2);
    Feed(0.3f);
    EXPECT_EQ(Thrown(), 3);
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

// The sky

/// The boss as the fly mode's waves bring it back, with its template and its paths.
class BossFlySkyTest : public FlyModeTest {
protected:
    void StartSky(int chapter = kChapter) {
        StartLevel(chapter, R"([{ "base": "fly/sky", "at": [0, 400, 0], "with": { "waves": [{ "wait": 0, "spawns": [
            { "who": "@bosses/bossfly/BossFly", "next": 0, "x": 1.08, "y": 0.45, "dead": true, "paths": [
                { "movePath": "@bosses/bossfly/entry" }, { "movePath": "@bosses/bossfly/circuit" }] }] }] } }])");
        bosses = Data::self->curAttackBossNum;
        TakeOff();
        RunUntil([this] {
            const Ref<Object> body = World::Find("BossFly(Clone)0");
            boss = body ? body->Get<BossFly>() : nullptr;
            return boss && boss->Owner().IsActive();
        });
    }

    void Hit(int attack) { boss->SetReceiveAttack(attack, kZero, false, HurtType::Red, 0, false); }

    /// A bee pig beside the boss, locked on by a homing shot or not.
    Ref<ObjectBase> Flier(bool isLockedOn) const {
        const Vec3 beside = boss->Owner().Position() + Vec3(0, -6, -10);
        const Ref<Object> flier = Data::self->objectPool->SetSpawn(Templates::Get("flyers/bee_pig"), beside);
        const Ref<ObjectBase> body = flier->Get<ObjectBase>();
        body->BeTrackered = isLockedOn;
        return body;
    }

    Ref<BossFly> boss;
    float bosses = 0;
};

TEST_F(BossFlySkyTest, ItWarnsWaitsAndFliesInBeforeThePlaneFights) {
    StartSky();
    EXPECT_TRUE(boss->BeFlyInSky);
    EXPECT_FALSE(boss->BeCanControl);
    EXPECT_FALSE(boss->BeInvincible) << "it can be hit at once";
    EXPECT_TRUE(Data::self->beBtnDisable);
    EXPECT_FALSE(Plane().BeControlMove);
    EXPECT_EQ(Plane().curStateType, PlaneState::FlyShoot_Idle);
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.Contains(boss));
    EXPECT_EQ(Data::self->curAttackBossNum, bosses) << "the count still holds it from the ground";
    const Vec3 waiting = boss->Owner().Position();
    RunSeconds(1.8f);
    EXPECT_THAT(boss->Owner().Position(), IsNear(waiting)) << "its path waits";

    RunUntil([this] { return boss->curStateType == State::SkyMove; }, 5);
    EXPECT_TRUE(boss->BeCanControl);
    EXPECT_FALSE(Data::self->beBtnDisable);
    EXPECT_TRUE(Plane().BeControlMove);
    EXPECT_EQ(Plane().curStateType, PlaneState::FlyShoot_Attack);

    // Its face plate shows the mood of each state.
    ASSERT_EQ(boss->FaceTextures.Count(), 8);
    const auto face = [this] { return boss->faceRenderer->OwnMaterial().MainTexture(); };
    EXPECT_EQ(face(), boss->FaceTextures[0]);
    Hit(1);
    EXPECT_EQ(face(), boss->FaceTextures[4]);
}

// An attack cut short must not leave the death at the attack's pace; the death takes the other fliers, but not those
// that a homing shot has locked on, and ends once.
TEST_F(BossFlySkyTest, TheDeathCutsTheAttackShortAndTakesTheFreeFliersWithIt) {
    StartSky();
    RunUntil([this] { return boss->curStateType == State::SkyMove; }, 5);
    const Ref<ObjectBase> free = Flier(false);
    const Ref<ObjectBase> locked = Flier(true);
    boss->PathControl(State::Attack, 0);
    RunUntil([this] { return boss->myAnimator->speed < 1; }, 2);  // the slow part of the volley's wind-up
    Hit(boss->curHp);
    EXPECT_TRUE(boss->isDead);
    RunFrames(2);
    EXPECT_EQ(boss->curStateType, State::DeadReady);
    EXPECT_EQ(boss->myAnimator->speed, 1);
    EXPECT_FALSE(boss->attacks[0]->Owner().IsActive());
    EXPECT_TRUE(Data::self->beBtnDisable);

    RunUntil([this] { return boss->curStateType == State::Dead; }, 4);
    EXPECT_EQ(free->curStateType, State::Dead);
    EXPECT_EQ(locked->curStateType, State::Move);
    const float dead = Tool::time;
    RunUntil([this] { return !boss->Owner().IsActive(); }, 4);
    EXPECT_NEAR(Tool::time - dead, boss->DeadMoveTime, 0.1f) << "one death flight, not one a frame";
    EXPECT_EQ(Data::self->curAttackBossNum, bosses - 1);
    EXPECT_FALSE(Data::self->curSkyEnemyBionts.Contains(boss));
}

// A drone that rams it as it flies in must not make it miss its arrival, which gives the plane its controls back.
TEST_F(BossFlySkyTest, AHitAsItFliesInCountsButDoesNotMakeItMissItsArrival) {
    StartSky();
    RunUntil([this] { return boss->curStateType == State::FlyMoveIn; }, 4);
    const int hp = boss->curHp;
    Hit(10);
    EXPECT_EQ(boss->curHp, hp - 10);
    EXPECT_EQ(boss->curStateType, State::FlyMoveIn);
    RunUntil([this] { return boss->curStateType == State::SkyMove; }, 5);
    EXPECT_TRUE(Plane().BeControlMove);
    EXPECT_FALSE(Data::self->beBtnDisable);
}

// Swept away with the other fliers by a speed-up, it would never come back to be beaten.
TEST_F(BossFlySkyTest, ASpeedUpLeavesItOnItsRound) {
    StartSky();
    RunUntil([this] { return boss->curStateType == State::SkyMove; }, 5);
    boss->SetDoubleSpeed(2);
    EXPECT_FALSE(boss->isAccelerate);
}

// Put away in the middle of an attack, with a level that is left, it must not bring the attack into its next fight.
TEST_F(BossFlySkyTest, PutAwayInAnAttackItKeepsNoneOfIt) {
    StartSky();
    RunUntil([this] { return boss->curStateType == State::SkyMove; }, 5);
    boss->PathControl(State::Attack, 0);
    RunUntil([this] { return boss->myAnimator->speed < 1; }, 2);
    ASSERT_TRUE(boss->attacks[0]->Owner().IsActive());
    boss->Owner().Hide();
    EXPECT_EQ(boss->myAnimator->speed, 1);
    EXPECT_FALSE(boss->attacks[0]->Owner().IsActive());
}

/// The boss's stops on his round that start his throws, with the bee pigs that come out of them.
class BossFlyThrowsInTheSky : public BossFlySkyTest {
protected:
    /// As his path's point asks for it, which holds his path.
    void AskForThrow(int index) const {
        boss->movePathControl->CheckChangeAnimaPoint({.bossState = State::Attack, .index = index});
    }

    /// Runs until `isDone`, counting the bee pigs that come out meanwhile.
    int ThrownUntil(const std::function<bool()>& isDone, float seconds) {
        int thrown = 0;
        RunUntil(
            [&] {
                std::set<Object*> now;
                for (const Ref<ObjectBase>& flier : World::All<ObjectBase>()) {
                    if (flier->Owner().Name().starts_with("bee_pig")) {
                        now.insert(&flier->Owner());
                        thrown += beePigs.contains(&flier->Owner()) ? 0 : 1;
                    }
                }
                beePigs = now;
                return isDone();
            },
            seconds);
        return thrown;
    }

    Ref<BossFly_AttackThrow> Throw(const char* name) const {
        return boss->Owner().Find(std::string("Throws/") + name)->Get<BossFly_AttackThrow>();
    }

    std::set<Object*> beePigs;
};

// From his hands he throws one bee pig at each of three throws, from his back three one after another as his gas blows;
// after each he flies on along his round.
TEST_F(BossFlyThrowsInTheSky, HeThrowsFromHisHandsAndFromHisBackAndFliesOn) {
    StartSky();
    RunUntil([this] { return boss->curStateType == State::SkyMove; }, 5);
    const Ref<Object> gas = boss->Owner().Find("BackGas");
    for (const auto& [index, name, clips] :
         {std::tuple{3, "Hands", std::vector<std::string>{"Attack1Start", "AttackLeft", "AttackRight", "AttackIdle"}},
          {2, "Back", std::vector<std::string>{"Attack2Start", "AttackBack", "AttackEnd"}}}) {
        AskForThrow(index);
        std::vector<std::string> played;
        bool wasGasShown = false;
        const int thrown = ThrownUntil(
            [&] {
                const std::string clip = boss->myAnimator->CurrentState().name;
                if (clip.starts_with("Attack") && (played.empty() || played.back() != clip)) {
                    played.push_back(clip);
                }
                wasGasShown = wasGasShown || gas->IsShown();
                return boss->curStateType == State::SkyMove;
            },
            10);
        EXPECT_EQ(thrown, 3) << name;
        played.erase(played.begin());  // the clip that starts the throw
        EXPECT_EQ(std::vector(played.begin(), played.begin() + std::ssize(clips)), clips) << name;
        EXPECT_EQ(wasGasShown, index == 2) << name;
        EXPECT_FALSE(gas->IsShown());
        const Vec3 stopped = boss->Owner().Position();
        RunSeconds(0.5f);
        EXPECT_FALSE(Near(boss->Owner().Position(), stopped)) << "on along his round after " << name;
        RunFrames(1);
        EXPECT_FALSE(boss->Owner().Find("Throws")->IsShown()) << name;
    }
}

// A death cut short his throw: no bee pig comes out of the dying boss, nor does the throw pull him out of his death.
TEST_F(BossFlyThrowsInTheSky, HisDeathPutsTheThrowAway) {
    StartSky();
    RunUntil([this] { return boss->curStateType == State::SkyMove; }, 5);
    AskForThrow(2);
    const Ref<BossFly_AttackThrow> back = Throw("Back");
    RunUntil([&] { return back->curThrowName == "AttackBack"; }, 3);
    ThrownUntil([] { return true; }, 1);  // those out before the death
    Hit(boss->curHp);
    const int thrown =
        ThrownUntil([this] { return boss->curStateType == State::Dead || !boss->Owner().IsActive(); }, 6);
    EXPECT_EQ(thrown, 0);
    EXPECT_FALSE(boss->Owner().Find("Throws")->IsShown());
}

// Chapter 2 offers the trial plane as the boss wears down, unless the robot plane already flies, and then the lesson.
class SkyOffers : public BossFlySkyTest, public testing::WithParamInterface<int> {};

TEST_P(SkyOffers, TheTrialComesAtItsShareAndTheLessonAtHalf) {
    const int plane = GetParam();
    Data::self->curFollowCI = plane;
    StartSky(2);
    RunUntil([this] { return boss->curStateType == State::SkyMove; }, 5);
    const int full = boss->maxHp;
    Hit(full / 10);
    EXPECT_FALSE(boss->isUseRobotPlane);
    Hit(full / 10);
    EXPECT_EQ(boss->isUseRobotPlane, plane != 4) << "at 80 %";
    EXPECT_FALSE(boss->IsTeachSkill);
    Hit(full * 3 / 10);
    EXPECT_TRUE(boss->IsTeachSkill) << "at half";
    EXPECT_EQ(boss->isUseRobotPlane, plane != 4);
}

INSTANTIATE_TEST_SUITE_P(Plane, SkyOffers, testing::Values(4, 1));

}  // namespace

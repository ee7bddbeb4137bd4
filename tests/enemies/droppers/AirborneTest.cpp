/*
 * Tests the monsters that arrive through the air, the balloon pigs and the parachute gumdrop: they
 * cannot be killed on the way, become ground enemies, and then fight and die like others. One
 * parameterised test runs each kind through two lives, with the tank alive or dead; the rest look
 * at single stages of the arrival. Hovering and Drop bring a monster to its starting point, and
 * tests then step on until a state is reached. The enemy counts and the sky and ground lists in
 * Data show whether a monster is entered in the right place.
 */
#include "enemies/droppers/BalloonPig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "framework/base/Tool.h"
#include "state/Data.h"
#include "tests/enemies/MonsterFightTest.h"

namespace {

constexpr float kDropHeight = 40;  // where a parachute comes from

class AirborneTest : public MonsterFightTest {
protected:
    /// A balloon pig, hovering beside the tank.
    Ref<BalloonPig> Hovering() {
        const Ref<BalloonPig> pig = Send("balloon_pig", 25).As<BalloonPig>();
        // An ASSERT would not compile here, as the method returns a value. A pig that is late is
        // therefore reported and still returned.
        EXPECT_TRUE(Within(3, [&] { return pig->isDown; }));
        return pig;
    }

    /// A parachute gumdrop, falling from high above that far ahead.
    Ref<Monster1_jiangluosan> Drop(float ahead) {
        const Ref<Enemy> monster = Place("parachute", ahead);
        // Raised before SpawnInit, so that its arrival begins up there and not on the road. A
        // negative distance puts it behind the tank.
        Tool::SetPositionY(monster->Owner(), kDropHeight);
        monster->SpawnInit();
        return monster.As<Monster1_jiangluosan>();
    }

    static bool HasLanded(const Enemy& enemy) {
        // Three states are accepted because a landed monster may already be walking or attacking
        // when it is looked at. Land itself does not count, as the monster is still invincible
        // then.
        return enemy.curStateType == State::Idle || enemy.curStateType == State::Walk ||
               enemy.curStateType == State::Attack;
    }

    static int Alive() { return static_cast<int>(Data::self->curAttakEnemyNum); }

    static void KillTank() {
        // Set before the death, so that it already holds when the death is handled. It also keeps
        // hits from counting, so a test that revives the tank must clear it again.
        Data::self->isDirectStart = true;  // no offer to revive
        Player::self->SetDead();
    }
};

struct Arrival {
    const char* kind;
    bool isTankDead;
};

class AirborneFightTest : public AirborneTest, public testing::WithParamInterface<Arrival> {};

TEST_P(AirborneFightTest, ItArrivesFightsAndDiesAgainAndAgain) {
    const Arrival arrival = GetParam();
    if (arrival.isTankDead) {
        KillTank();
    }
    Ref<Enemy> first;
    // The second life must come from the pool as the same object, and shows whether the first left
    // anything behind.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        // Refilled so that lost hit points further down can only come from this life's monster.
        Player::self->curHp = Player::self->maxHp;
        const Ref<Enemy> enemy =
            std::string(arrival.kind) == "parachute" ? Ref<Enemy>(Drop(20)) : Send(arrival.kind, 20);
        if (life == 0) {
            first = enemy;
        }
        EXPECT_EQ(enemy, first);
        EXPECT_EQ(Alive(), 1);
        RunFrames(1);
        // The largest possible hit, which would surely kill if it counted. The same hit ends the
        // monster after the landing.
        Hit(*enemy, kMaxInt);
        EXPECT_FALSE(enemy->isDead) << "hurt before it landed";

        // Long enough for the slowest way down: rising, hovering until the balloon bursts by
        // itself, and falling.
        ASSERT_TRUE(Within(12, [&] { return HasLanded(*enemy); }));
        EXPECT_FALSE(enemy->BeInvincible);
        EXPECT_TRUE(enemy->myRigidbody->useGravity);
        EXPECT_NEAR(enemy->Owner().Position().y, Player::self->Owner().Position().y, 3);
        // After the landing it is in the ground list and no longer in the sky list, while the
        // number alive stays at 1: the change of list must not count it twice or drop it.
        EXPECT_TRUE(Data::self->curGroundEnemyBionts.Contains(enemy));
        EXPECT_TRUE(Data::self->curSkyEnemyBionts.empty());
        EXPECT_EQ(Alive(), 1);
        // A dead tank cannot lose hit points, so there only the arrival and the death are checked.
        if (!arrival.isTankDead) {
            EXPECT_TRUE(Within(8, [] { return Player::self->curHp < Player::self->maxHp; }));
        }

        Hit(*enemy, kMaxInt);
        ASSERT_TRUE(Vanishes(enemy, 3));
        EXPECT_EQ(Alive(), 0);
        EXPECT_TRUE(Data::self->curGroundEnemyBionts.empty());
        // A speed changed by the death would otherwise be carried into the next life.
        EXPECT_EQ(enemy->myAnimator->speed, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AirborneFightTest,
                         testing::Values(Arrival{"balloon_pig", false}, Arrival{"balloon_pig", true},
                                         Arrival{"balloon_pig_sinking", false}, Arrival{"balloon_pig_sinking", true},
                                         Arrival{"parachute", false}, Arrival{"parachute", true}));

TEST_F(AirborneTest, TheBalloonPigRisesBesideTheTankAndWaitsThereUnhurt) {
    const Ref<Enemy> pig = Send("balloon_pig", 25);
    EXPECT_TRUE(pig->BeInvincible);
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.Contains(pig));
    // During the rise a hit does not even burst the balloon, so the state stays Enter; once the
    // pig hovers, the first hit does.
    Hit(*pig, kMaxInt);
    EXPECT_EQ(pig->curStateType, State::Enter) << "a hit during the rise burst the balloon";

    RunSeconds(2);
    const Vec3 tank = Player::self->Owner().Position();
    // It hovers 13 above the tank and 25 ahead of it, and from then on can be hit.
    EXPECT_NEAR(pig->Owner().Position().y, tank.y + 13, 0.5f);
    EXPECT_NEAR(pig->Owner().Position().z, TankZ() + 25, 0.1f);
    EXPECT_FALSE(pig->BeInvincible);
}

TEST_F(AirborneTest, TheSinkingBalloonPigComesDownOverTheTankAndHoversAtItsHeight) {
    const Ref<BalloonPig> pig = Send("balloon_pig_sinking", 25).As<BalloonPig>();
    RunFrames(2);
    const float tankY = Player::self->Owner().Position().y;
    // It starts 45 above the tank and stops at 13, so it sinks 32 within the four seconds allowed.
    EXPECT_NEAR(pig->Owner().Position().y, tankY + 45, 1);
    EXPECT_TRUE(pig->BeInvincible);
    ASSERT_TRUE(Within(4, [&] { return pig->isDown; }));
    EXPECT_FALSE(pig->BeInvincible);
    EXPECT_NEAR(pig->Owner().Position().y, tankY + 13, 0.5f);
    // A further second shows that it has really stopped and is not just passing that height.
    RunSeconds(1);
    EXPECT_NEAR(pig->Owner().Position().y, tankY + 13, 0.5f) << "it went on sinking";
}

TEST_F(AirborneTest, TheFirstHitOnlyBurstsTheBalloonAndNoHitLandsUntilItHasLanded) {
    const Ref<BalloonPig> pig = Hovering();
    const int hp = pig->curHp;
    EXPECT_FALSE(pig->CreateBubble());
    EXPECT_FALSE(pig->GetIsCanBeAdsorption(nullptr));

    // However strong, the first hit costs the pig no hit points: it is spent on the balloon.
    Hit(*pig, kMaxInt);
    EXPECT_EQ(pig->curHp, hp);
    EXPECT_EQ(pig->curStateType, State::DownPre);
    EXPECT_TRUE(pig->isAttackDown);
    EXPECT_FALSE(pig->isFlyEnmey);
    EXPECT_EQ(Alive(), 1);
    // The pig changes lists as soon as the balloon bursts, before it has fallen.
    EXPECT_TRUE(Data::self->curGroundEnemyBionts.Contains(pig));
    EXPECT_FALSE(Data::self->curSkyEnemyBionts.Contains(pig));

    RunSeconds(0.2f);
    EXPECT_FALSE(pig->ball->IsActive());
    EXPECT_TRUE(pig->ballBomEffect->IsActive());
    ASSERT_TRUE(Reaches(pig, State::FlyDown, 1));
    Hit(*pig, 10);
    EXPECT_EQ(pig->curHp, hp) << "hurt in the fall";

    ASSERT_TRUE(Reaches(pig, State::Idle, 2));
    // On land it is aimed at in another place than under the balloon, and hits cost hit points
    // from here on: 10 for a hit of 10.
    EXPECT_EQ(pig->shoottarpos, pig->shootTarPosOnLand);
    EXPECT_FALSE(pig->shadowTF->IsActive());
    Hit(*pig, 10);
    EXPECT_EQ(pig->curHp, hp - 10);
}

TEST_F(AirborneTest, LeftAloneTheBalloonBurstsAfterItsWait) {
    const Ref<BalloonPig> pig = Hovering();
    const float hoverStart = Tool::time;
    // The limit of 6 seconds must stay above waitTm. The tolerance of 0.1 takes up the frames
    // between the change and the moment it is noticed.
    ASSERT_TRUE(Reaches(pig, State::DownPre, 6));
    EXPECT_NEAR(Tool::time - hoverStart, pig->waitTm, 0.1f);
    EXPECT_EQ(Alive(), 1);
}

TEST_F(AirborneTest, AReusedBalloonPigHangsFromItsBalloonAndIsAimedAtThere) {
    const Ref<BalloonPig> pig = Hovering();
    // Kept while the pig hovers, because landing swaps the aim for the one on land, and reuse has
    // to bring this one back.
    const Ref<Object> aim = pig->shoottarpos;
    // A single point is enough, since any first hit bursts the balloon.
    Hit(*pig, 1);
    ASSERT_TRUE(Reaches(pig, State::Idle, 3));
    pig->Owner().Hide();

    ASSERT_EQ(Send("balloon_pig", 25), pig);
    RunFrames(2);
    EXPECT_EQ(pig->shoottarpos, aim);
    EXPECT_TRUE(pig->ball->IsActive());
    EXPECT_FALSE(pig->ballBomEffect->IsActive());
    EXPECT_FALSE(pig->isAttackDown || pig->isLand);
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.Contains(pig));
}

TEST_F(AirborneTest, WithTheTankDeadTheBalloonPigStillRisesAndCanBeBeaten) {
    // Dead before the pig is sent, so the pig has no living tank at any time of its rise.
    KillTank();
    const Ref<BalloonPig> pig = Hovering();
    EXPECT_FALSE(pig->BeInvincible);
    EXPECT_NEAR(pig->Owner().Position().y, Player::self->Owner().Position().y + 13, 0.5f);
}

TEST_F(AirborneTest, TheParachuteFallsUnhurtAndTurnsToTheTankOnLanding) {
    // From 20 ahead the gumdrop must turn left, from 20 behind it must turn right.
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        const Ref<Monster1_jiangluosan> monster = Drop(side * 20);
        // A reference, so the scale read after the landing is the new one, while the copy below
        // keeps the old. Only its size is used, because a reused model may already be mirrored:
        // the sign must be plus when facing right and minus when facing left.
        const Object& model = monster->myAnimator->Owner();
        const Vec3 scale = model.LocalScale();
        RunSeconds(0.3f);
        EXPECT_TRUE(monster->BeInvincible);
        EXPECT_TRUE(monster->jiangluosan->IsActive());
        EXPECT_LT(monster->Owner().Position().y, kDropHeight);

        ASSERT_TRUE(Reaches(monster, State::Land, 5));
        RunFrames(2);
        // The parachute is gone, but it still cannot be hurt until it leaves Land.
        EXPECT_TRUE(monster->BeInvincible);
        EXPECT_FALSE(monster->jiangluosan->IsActive());
        EXPECT_TRUE(monster->shadowTF->IsActive());
        ASSERT_TRUE(Reaches(monster, State::Idle, 2));
        EXPECT_FALSE(monster->BeInvincible);
        EXPECT_EQ(monster->IsFaceRight(), side < 0);
        EXPECT_EQ(model.LocalScale().x, side < 0 ? std::abs(scale.x) : -std::abs(scale.x));
        // Put away so that the second side does not start with this one still about.
        monster->Owner().Hide();
    }
}

TEST_F(AirborneTest, AParachuteLandingWithoutATargetGoesOnAndTurnsToTheTankOnceItIsBack) {
    const Ref<Monster1_jiangluosan> monster = Drop(20);
    ASSERT_TRUE(Reaches(monster, State::Land, 5));
    // The tank dies after the touchdown but before the turn, so the gumdrop has nothing to turn to
    // and must keep its rotation while it goes on to Idle.
    KillTank();
    const Quat facing = monster->Owner().Rotation();
    ASSERT_TRUE(Reaches(monster, State::Idle, 2));
    EXPECT_FALSE(monster->BeInvincible);
    EXPECT_EQ(monster->Owner().Rotation(), facing);

    // Else it would walk off the road toward the camera, and never be beaten.
    Data::self->isDirectStart = false;  // so that hits count
    Player::self->SetRevive();
    Player::self->SetShieldBuff(0);
    EXPECT_TRUE(Within(8, [] { return Player::self->curHp < Player::self->maxHp; }));
    // Lost hit points prove that it found the tank again; an x within 4 of the middle shows that
    // it stayed on the road while doing so.
    EXPECT_NEAR(monster->Owner().Position().x, 0, 4);
    EXPECT_FALSE(monster->IsFaceRight());
}

}  // namespace

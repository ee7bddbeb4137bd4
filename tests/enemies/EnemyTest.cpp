/*
 * Puts enemies into a running level and checks how they attack, take hits, die and start again
 * from the pool. A test sends an enemy, strikes it or moves its target, and then lets the game run
 * for a set time or until a state is reached. Where the blows themselves matter, a Sandbag stands
 * in for the tank as the target and records them. Data::self holds the pools and the lists of
 * living enemies that the tests share with the game, so a loop over several cases has to put away
 * what each case leaves behind.
 */
#include "enemies/base/DeadLine.h"
#include "enemies/base/NormalSkill.h"
#include "enemies/base/SetFrozen.h"
#include "enemies/monsters/bomfar.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiProbe.h"
#include "framework/effects/TurnRed.h"
#include "framework/pool/Pool.h"
#include "framework/widgets/SpriterNumberMgr.h"
#include "hud/widgets/UINumber.h"
#include "player/BiontHp.h"
#include "player/skills/Tornado.h"
#include "tests/enemies/MonsterFightTest.h"
#include "world/camera/CameraMgr.h"
#include "world/objects/Coin.h"

namespace {

/// A target that keeps the hits it takes.
class Sandbag : public Biont {
public:
    // Loses no health, so it outlasts the blows and stays the enemy's target.
    void SetReceiveAttack(int attack, Vec3, bool, HurtType, float, bool) override { hits.Add(attack); }

    List<int> hits;
};

class EnemyTest : public MonsterFightTest {
protected:
    Ref<Sandbag> GiveSandbag(Enemy& enemy) {
        const Ref<Sandbag> sandbag = Object::Create("Sandbag")->Add<Sandbag>();
        sandbag->Owner().SetPosition(Player::self->Owner().Position());
        // With the tank's place and width, the enemy meets the same distances as it would against
        // the tank.
        sandbag->myTFWidth = Player::self->myTFWidth;
        enemy.attackTargetObj = sandbag;
        return sandbag;
    }

    void WriteFlier() {
        WriteContent("templates/monsters/flier.json", R"({"base": "monsters/base", "with": {"kind": "SkyEnemy"},
                                                         "SkyEnemy": {"isFlyEnmey": true, "flyheigh": 15}})");
    }

    template <class T>
    static List<Ref<T>> ShownIn(const Ref<Pool>& pool) {
        // Copies that are put away stay in the pool but are hidden; they are left out here because
        // Hidden::Include is not passed.
        return pool->Owner().GetAllInChildren<T>();
    }
};

TEST_F(EnemyTest, EveryKindWalksUpFromEitherSideAndHurtsTheTank) {
    float side = 1;
    for (const char* kind : {"radish", "carrot", "snail", "toadstool"}) {
        SCOPED_TRACE(kind);
        // Full health each time, so that the wait below sees the hurt from this kind and not from
        // the one before.
        Player::self->curHp = Player::self->maxHp;
        const Ref<Enemy> enemy = Send(kind, side * 45);
        // One sent to +45 has to face left, towards the tank, and one sent to -45 right.
        EXPECT_EQ(enemy->IsFaceRight(), side < 0);
        EXPECT_TRUE(Within(10, [] { return Player::self->curHp < Player::self->maxHp; }));
        // Multiplying by side makes the distance positive on both sides; the enemy must not have
        // walked into the tank.
        EXPECT_GT((enemy->Owner().Position().z - TankZ()) * side, Player::self->myTFWidth);
        enemy->Owner().Hide();
        side = -side;
    }
}

// Where the tank cannot follow, behind a zone's door, one that stood beyond the view's edge would throw at it unhurt.
TEST_F(EnemyTest, OneThatReachesTheTankFromBeyondTheViewWalksInBeforeItAttacks) {
    const float edge = CameraMgr::self->getCornersPos()[1].z;
    const Ref<Enemy> enemy = Send("toadstool", edge - TankZ() + 3);
    // A reach of 100 covers the tank from 3 units beyond the edge, so that only the rule about the
    // view can hold the attack back.
    enemy->canAttackDis = 100;
    ASSERT_TRUE(enemy->IsTargetInReach());
    ASSERT_FALSE(enemy->GetBeInCamera());
    ASSERT_TRUE(Reaches(enemy, State::Attack, 3));
    EXPECT_TRUE(enemy->GetBeInCamera());
}

TEST_F(EnemyTest, EachBlowLandsOnceAfterAWindUpAndCanBeDodged) {
    for (int style = 0; style < 4; ++style) {
        for (const bool dodges : {false, true}) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", dodges " << dodges);
            const Ref<Enemy> enemy = Send("radish", 7, style);
            // With no cooldown left, the attack has to begin within the second allowed below.
            enemy->oldAttackCD = 0;
            const Ref<Sandbag> sandbag = GiveSandbag(*enemy);
            ASSERT_TRUE(Reaches(enemy, State::Attack, 1));
            // After 0.4 s the blow is still winding up: nothing has landed yet, and a target that
            // now moves 10 away must go free.
            RunSeconds(0.4f);
            EXPECT_TRUE(sandbag->hits.empty());
            sandbag->Owner().MoveBy({0, 0, dodges ? -10 : 0});
            ASSERT_TRUE(Reaches(enemy, State::Idle, 2));
            EXPECT_EQ(sandbag->hits, dodges ? List<int>() : List<int>({enemy->GetDamage()}));
            // The cooldown was set to 0 above, so a value over 1 shows that the attack has started
            // it anew.
            EXPECT_GT(enemy->oldAttackCD, 1);
            enemy->Owner().Hide();
        }
    }
}

TEST_F(EnemyTest, AnAttackWithoutStepsHitsAtAnyDistance) {
    const Ref<Enemy> enemy = Send("radish", 7);
    // Without steps the attack has nothing that could miss, so the hit must land although the
    // target is moved 100 away.
    enemy->attacks[0]->SkillSteps.clear();
    const Ref<Sandbag> sandbag = GiveSandbag(*enemy);
    ASSERT_TRUE(Reaches(enemy, State::Attack, 1));
    sandbag->Owner().MoveBy({0, 0, -100});
    RunSeconds(2);
    EXPECT_EQ(sandbag->hits.Count(), 1);
}

TEST_F(EnemyTest, WithoutAttacksItHurtsByContactUntilTheTargetLeaves) {
    const Ref<Enemy> enemy = Send("radish", 7);
    enemy->attacks.clear();
    enemy->newAttackCD = 0.5f;
    const Ref<Sandbag> sandbag = GiveSandbag(*enemy);
    RunSeconds(1.3f);
    // Contact hurts every 0.5 s, so the 1.3 s run takes in the second hit but not yet a third.
    EXPECT_EQ(sandbag->hits.Count(), 2);
    sandbag->Owner().MoveBy({0, 0, -20});
    EXPECT_TRUE(Reaches(enemy, State::Walk, 0.1f));
}

TEST_F(EnemyTest, AnInterruptedAttackIsPutAwayAndGivesTheSpeedBack) {
    const Ref<Enemy> enemy = Send("radish", 7, 1);
    const Ref<Sandbag> sandbag = GiveSandbag(*enemy);
    RunSeconds(0.3f);
    // Makes sure that the attack has slowed the animator, as the speed of 1 checked below would
    // otherwise prove nothing.
    ASSERT_LT(enemy->myAnimator->speed, 1);
    Hit(*enemy, 1, HurtType::HardHurt);
    RunSeconds(0.3f);
    EXPECT_EQ(enemy->myAnimator->speed, 1);
    EXPECT_FALSE(enemy->attacks[1]->Owner().IsActive());
    EXPECT_TRUE(sandbag->hits.empty());
}

TEST_F(EnemyTest, EachKindOfHitLeadsThroughItsStates) {
    // The states that each kind of hit must lead through, in order. An empty list means that the
    // hit costs health but the enemy walks on.
    const std::vector<std::pair<HurtType, std::vector<State>>> cases = {
        {HurtType::NON, {}},
        {HurtType::SpecialHurt, {}},
        {HurtType::Red, {}},
        {HurtType::HardHurt, {State::Hurt, State::Idle}},
        {HurtType::Down, {State::Down, State::Up, State::Idle}},
        {HurtType::FlyAway, {State::FlyAway, State::Up, State::Idle}},
        {HurtType::Stun, {State::Dizzy, State::Idle}},
    };
    for (const auto& [type, states] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const Ref<Enemy> enemy = Send("radish");
        RunSeconds(0.3f);
        const float z = enemy->Owner().Position().z;
        Hit(*enemy, 10, type, 1.5f);
        EXPECT_EQ(enemy->curHp, enemy->maxHp - 10);
        EXPECT_EQ(enemy->curStateType, states.empty() ? State::Walk : states[0]);
        EXPECT_EQ(enemy->turnRed->Owner().IsShown(), type == HurtType::Red);
        EXPECT_EQ(enemy->DizzyEffect->IsShown(), type == HurtType::Stun);
        for (const State state : states) {
            EXPECT_TRUE(Reaches(enemy, state, 2));
        }
        // Only FlyAway throws it back, by more than 5 units.
        EXPECT_EQ(enemy->Owner().Position().z > z + 5, type == HurtType::FlyAway);
        // The dizzy mark must be gone once the states are over, also after the Stun that showed it
        // above.
        EXPECT_FALSE(enemy->DizzyEffect->IsShown());
        enemy->Owner().Hide();
    }
}

TEST_F(EnemyTest, ADebuffHoldsItForItsTimeAndShutsOutOtherReactions) {
    for (const HurtType type : {HurtType::Stun, HurtType::Forzen, HurtType::Immobilize}) {
        SCOPED_TRACE(static_cast<int>(type));
        const Ref<Enemy> enemy = Send("radish");
        RunSeconds(0.3f);
        const float z = enemy->Owner().Position().z;
        Hit(*enemy, 1, type, 2);
        // Two more hits during the hold must neither throw it back nor make the hold longer. If
        // the 10 s stun were taken, the enemy would still stand still at the second check.
        Hit(*enemy, 1, HurtType::FlyAway);
        Hit(*enemy, 1, HurtType::Stun, 10);
        EXPECT_FALSE(enemy->CreateBubble());
        // The hold lasts 2 s. After 1.9 s the enemy has not moved at all, and after 2.4 s it has
        // walked on by more than 2 units.
        RunSeconds(1.9f);
        EXPECT_FLOAT_EQ(enemy->Owner().Position().z, z);
        EXPECT_EQ(enemy->frozen->Owner().IsShown(), type == HurtType::Forzen);
        RunSeconds(0.5f);
        EXPECT_LT(enemy->Owner().Position().z, z - 2);
        EXPECT_FALSE(enemy->frozen->Owner().IsShown());

        // Killed early in a hold of 10 s, it must vanish within 1 s, so death does not wait for
        // the debuff to end.
        Hit(*enemy, 1, type, 10);
        Hit(*enemy, enemy->curHp);
        EXPECT_TRUE(Vanishes(enemy, 1));
    }
}

TEST_F(EnemyTest, OnlyAHugeHitReachesBeyondTheViewAndNoneReachesASleeper) {
    const Ref<Enemy> far = Send("radish", 150);
    // At 150 the enemy is out of view, where 9998 is dropped without any loss of health while 9999
    // gets through and kills.
    Hit(*far, 9998);
    EXPECT_EQ(far->curHp, far->maxHp);
    Hit(*far, 9999);
    EXPECT_TRUE(far->isDead);
    // Even the hit that counted shows no number, as nobody could see the spot.
    EXPECT_TRUE(ShownIn<UINumber>(Data::self->uiPool).empty());

    const Ref<Enemy> sleeper = Place("carrot", 55);
    sleeper->SpawnInit(true, IdleType::Idle2, 0, false, nullptr, 0, 0, 40);
    RunSeconds(1);
    // The largest hit there is must leave a sleeper's health at 40 and its idle state unchanged.
    Hit(*sleeper, kMaxInt);
    EXPECT_EQ(sleeper->curHp, 40);
    EXPECT_TRUE(sleeper->myAnimator->CurrentState().IsName("ComeIdle"));
    // At 55 it slept on; moved 6 nearer, it has to wake and walk.
    sleeper->Owner().MoveBy({0, 0, -6});
    EXPECT_TRUE(Reaches(sleeper, State::Walk, 0.2f));
    EXPECT_TRUE(sleeper->isAwake);
}

TEST_F(EnemyTest, AHitShowsTheBarForAWhileAndANumberOverTheSpot) {
    const Ref<Enemy> enemy = Send("snail");
    // Enough for the three hits of 1234 below, which take 3702 and leave 1298.
    enemy->curHp = 5000;
    RunFrames(2);
    EXPECT_FALSE(enemy->myShowHpBar.bh->Hp->IsShown());
    for (const bool isCrit : {false, true, false}) {
        enemy->SetReceiveAttack(1234, kZero, isCrit, HurtType::Red, 0, false);
        RunFrames(1);
        const List<Ref<UINumber>> numbers = ShownIn<UINumber>(Data::self->uiPool);
        // Exactly one, so the number from the round before must have been put away within its
        // second.
        ASSERT_EQ(numbers.Count(), 1);
        EXPECT_EQ(numbers[0]->Owner().Name().starts_with("critical"), isCrit);
        EXPECT_EQ(numbers[0]->NumImage[0]->sprite, SpriterNumberMgr::self->GetnumberSprite(numbers[0]->color, 9));
        // The number is seen by the UI camera and the enemy by the main one, so their places can
        // be compared only as parts of the view.
        const Vec2 shown(UiMgr::self->UICamera->WorldToViewportPoint(numbers[0]->Owner().Position()));
        EXPECT_LT(Distance(shown, Vec2(Camera::Main()->WorldToViewportPoint(enemy->bodyCenterV3))), 0.15f);
        RunSeconds(1);
        EXPECT_TRUE(enemy->myShowHpBar.bh->Hp->IsShown());
    }
    // The bar has stayed through the pauses of 1 s. By the end of this wait the last hit is 2.1 s
    // old, and the bar must be gone.
    RunSeconds(1.1f);
    EXPECT_FALSE(enemy->myShowHpBar.bh->Hp->IsShown());
}

TEST_F(EnemyTest, ANumberDriftsTheOtherWayOnceTheTankHasTurnedAtAll) {
    const Ref<Enemy> enemy = Send("snail");
    enemy->curHp = 5000;
    RunFrames(2);
    // Any turn counts, not just a half one: 45 degrees reverses the drift as 180 does, while 360
    // is the same as no turn.
    for (const auto& [yaw, isReversed] : {std::pair{0.0f, false}, {180.0f, true}, {45.0f, true}, {360.0f, false}}) {
        Player::self->Owner().SetEulerAngles(Vec3(0, yaw, 0));
        enemy->SetReceiveAttack(10, kZero, false, HurtType::Red, 0, false);
        RunFrames(1);
        const Ref<UINumber> number = ShownIn<UINumber>(Data::self->uiPool).Last();
        const float start = number->hurtNum->LocalPosition().x;
        RunSeconds(0.3f);
        const float moved = number->hurtNum->LocalPosition().x - start;
        // With Xmove above 0, the number goes right for an unturned tank and left for a turned
        // one; otherwise the two are swapped.
        EXPECT_EQ(moved < 0, isReversed == (number->Xmove > 0)) << yaw;
        // Lets this number go away, so that Last() finds the new one in the next round.
        RunSeconds(1.5f);
    }
}

TEST_F(EnemyTest, ANumberOverAHitAtTheViewsEdgeStaysWholeOnTheScreen) {
    RunFrames(2);
    // The tank's depth lets a screen place be turned into a world point at the distance where the
    // fight happens.
    const float depth = Camera::Main()->WorldToScreenPoint(Player::self->Owner().Position()).z;
    for (const char* size : {"1024x768", "1280x720", "2560x1080"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        RunFrames(1);
        const Vec2 screen = Screen::Size();
        // Only 4 pixels from an edge, a number centred on the hit would stick out unless it is
        // moved in.
        for (const Vec2& place :
             {Vec2(screen.x - 4, screen.y / 2), Vec2(4, screen.y / 2), Vec2(screen.x - 4, screen.y - 4)}) {
            for (const bool isCrit : {false, true}) {
                SCOPED_TRACE(fmt::format("{} at {} {}, critical {}", size, place.x, place.y, isCrit));
                UINumber::ShowDamage(888, isCrit, Camera::Main()->ScreenToWorldPoint(Vec3(place, depth)));
                const Ref<UINumber> number = ShownIn<UINumber>(Data::self->uiPool).Last();
                // The number moves while it is shown, so each of its first 20 frames is checked
                // and not just the first.
                for (int frame = 0; frame < 20; ++frame) {
                    RunFrames(1);
                    for (const Ref<Graphic>& part : number->hurtNum->GetAllInChildren<Graphic>()) {
                        const Rect pixels = *UiProbe::ScreenRect(part->Owner());
                        EXPECT_GE(pixels.min.x, 0) << part->Owner().Path();
                        EXPECT_GE(pixels.min.y, 0) << part->Owner().Path();
                        EXPECT_LE(pixels.max.x, screen.x) << part->Owner().Path();
                        EXPECT_LE(pixels.max.y, screen.y) << part->Owner().Path();
                    }
                }
                RunSeconds(1);
            }
        }
    }
}

TEST_F(EnemyTest, ItDiesOnceWithCoinsAndAPoofWithOrWithoutADeadLine) {
    // The odd lives end with a dead line and the even ones without, so both ways also follow upon
    // each other.
    for (int life = 0; life < 16; ++life) {
        const bool hasLine = life % 2 == 1;
        const Ref<Enemy> enemy = Send("radish");
        RunFrames(2);
        // Must be 1 again in each round, which also shows that the life before was taken off the
        // count.
        ASSERT_EQ(Data::self->curAttakEnemyNum, 1);
        enemy->SetReceiveAttack(enemy->curHp, kZero, false, HurtType::Red, 0, hasLine);
        const int coins = ShownIn<Coin>(Data::self->objectPool).Count();
        EXPECT_GT(coins, 0);
        // A second deadly hit on the same body must not pay out coins again.
        Hit(*enemy, kMaxInt);
        EXPECT_EQ(ShownIn<Coin>(Data::self->objectPool).Count(), coins);
        RunFrames(1);
        EXPECT_TRUE(Data::self->curGroundEnemyBionts.empty());

        ASSERT_TRUE(Vanishes(enemy, 1.2f));
        // A dead line carries the body up above 15 before it vanishes; without one it stays below.
        EXPECT_EQ(enemy->Owner().Position().y > 15, hasLine);
        EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
        EXPECT_TRUE(Data::self->objectPool->Owner().Find("monster_poof")->Child(0)->IsShown());
        EXPECT_TRUE(ShownIn<DeadLine>(Data::self->objectPool).empty());
        // Puts the coins and the poof away, since the next life counts its coins from none.
        Data::self->objectPool->SetHideAll();
    }
}

TEST_F(EnemyTest, ALevitatingCorpseFallsBeforeItBursts) {
    const Ref<Enemy> enemy = Send("radish");
    enemy->isNeedLevitate = true;
    // A death on the ground is over within 1.2 s, as the test above expects. From a height of 30
    // the body must still be there by then, and has 1 s more to land and vanish.
    enemy->Owner().MoveBy({0, 30, 0});
    Hit(*enemy, kMaxInt);
    EXPECT_FALSE(Vanishes(enemy, 1.2f));
    EXPECT_TRUE(Vanishes(enemy, 1));
    EXPECT_NEAR(enemy->Owner().Position().y, 0, 0.1f);
}

TEST_F(EnemyTest, ABubbleLiftsItIntoTheSkyAndDropsItAgain) {
    const Ref<Enemy> enemy = Send("radish");
    RunSeconds(0.5f);
    ASSERT_TRUE(enemy->CreateBubble());
    RunSeconds(1);
    // One second after the bubble was made, even the largest hit must not kill. The test of pooled
    // copies below does kill one after 3 s.
    Hit(*enemy, kMaxInt);
    RunSeconds(1.2f);
    EXPECT_NEAR(enemy->Owner().Position().y, 20, 1);
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.Contains(enemy));
    EXPECT_TRUE(Data::self->curGroundEnemyBionts.empty());
    // 2.2 s have passed since the bubble was made, so it must hold the enemy up until 6.9 s and
    // let it fall by 7.9 s.
    EXPECT_FALSE(Reaches(enemy, State::BubbleDown, 4.7f));
    EXPECT_TRUE(Reaches(enemy, State::Hurt, 1));
    EXPECT_TRUE(Reaches(enemy, State::Walk, 1));
    EXPECT_NEAR(enemy->Owner().Position().y, 0, 0.1f);
    // Back on the ground it must change lists again, or it would be counted among the fliers.
    EXPECT_TRUE(Data::self->curGroundEnemyBionts.Contains(enemy));
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.empty());
}

TEST_F(EnemyTest, AKillInATornadoWaitsForTheRelease) {
    const Ref<Tornado> tornado = Object::Create("Tornado")->Add<Tornado>();
    // Switched off, the tornado does nothing by itself, so what is seen comes from the enemy's
    // side and the centre stays where it is put.
    tornado->SetEnabled(false);
    tornado->MiddleCenterTF = Object::Create("Center");
    tornado->MiddleCenterTF->SetPosition({3, 0, TankZ() + 20});
    const Ref<Enemy> enemy = Send("radish");
    ASSERT_TRUE(enemy->GetIsCanBeAdsorption(tornado));
    Hit(*enemy, enemy->curHp);
    RunSeconds(1);
    // The deadly hit is held back: the enemy hangs at the centre, 20 from the tank, and dies only
    // after SetOverAdsorption.
    EXPECT_FALSE(enemy->isDead);
    EXPECT_NEAR(enemy->Owner().Position().z, TankZ() + 20, 0.1f);
    enemy->SetOverAdsorption();
    EXPECT_TRUE(Vanishes(enemy, 1.5f));
}

TEST_F(EnemyTest, ACopyFromThePoolStartsAfreshHoweverItsLastLifeEnded) {
    const auto inBubbleFor = [this](Enemy& enemy, float seconds) {
        // A failed ASSERT_TRUE returns from this lambda only and not from the test, and it needs a
        // function that returns void.
        ASSERT_TRUE(enemy.CreateBubble());
        RunSeconds(seconds);
    };
    // Each ending leaves something behind that a new life must not inherit: a bubble just made or
    // at its height, a death inside it, a freeze or stun of 60 s, a slowed animator, or a dead
    // line still at work.
    const std::vector<std::function<void(Enemy&)>> endings = {
        [&](Enemy& enemy) { inBubbleFor(enemy, 1); },
        [&](Enemy& enemy) { inBubbleFor(enemy, 3); },
        [&](Enemy& enemy) {
            inBubbleFor(enemy, 3);
            Hit(enemy, kMaxInt);
            EXPECT_TRUE(Vanishes(enemy, 0.2f));
            EXPECT_TRUE(ShownIn<Coin>(Data::self->objectPool).empty());
        },
        [&](Enemy& enemy) { Hit(enemy, 1, HurtType::Forzen, 60); },
        [&](Enemy& enemy) { Hit(enemy, 1, HurtType::Stun, 60); },
        [&](Enemy& enemy) { enemy.myAnimator->speed = 0.1f; },
        [&](Enemy& enemy) { enemy.SetReceiveAttack(kMaxInt, kZero, false, HurtType::Red, 0, true); },
    };
    const Ref<Enemy> enemy = Send("radish");
    // Taken before the first case disturbs anything, as the measure for every later life.
    const float reach = enemy->canAttackDis;
    const Vec3 aim = enemy->shoottarpos->LocalPosition();
    for (const auto& end : endings) {
        // The loop takes each ending by reference, so its distance from the start of the vector is
        // the number of the case.
        SCOPED_TRACE(&end - endings.data());
        enemy->SpawnInit(false, IdleType::Idle0, 0, false, nullptr, 0, 9);
        // Moved off its place on purpose, so that the later check against aim proves that a new
        // life puts it back.
        enemy->shoottarpos->SetLocalPosition(kZero);
        end(*enemy);
        enemy->Owner().Hide();
        EXPECT_TRUE(Data::self->curSkyEnemyBionts.empty());

        // The pool must hand out this very copy again, as a new one would have no past and prove
        // nothing.
        ASSERT_EQ(Send("radish"), enemy);
        RunSeconds(0.5f);
        EXPECT_EQ(Data::self->curAttakEnemyNum, 1);
        EXPECT_FALSE(enemy->BeInvincible);
        EXPECT_EQ(enemy->canAttackDis, reach);
        EXPECT_EQ(enemy->shoottarpos->LocalPosition(), aim);
        EXPECT_EQ(enemy->myAnimator->speed, 1);
        EXPECT_THAT(enemy->Owner().Position(), IsNear({0, 0, TankZ() + 25}, 0.4f));
        EXPECT_TRUE(ShownIn<DeadLine>(Data::self->objectPool).empty());
    }
}

TEST_F(EnemyTest, AFlierKeepsItsHeightAndShrugsOffDebuffs) {
    WriteFlier();
    const Ref<Enemy> flier = Send("flier");
    RunSeconds(0.5f);
    EXPECT_NEAR(flier->Owner().Position().y, 15, 0.1f);
    EXPECT_TRUE(Data::self->curSkyEnemyBionts.Contains(flier));
    EXPECT_FALSE(flier->CreateBubble());
    // A debuff leaves the flier walking, while a hard hit still interrupts it.
    Hit(*flier, 1, HurtType::Stun, 5);
    EXPECT_EQ(flier->curStateType, State::Walk);
    Hit(*flier, 1, HurtType::HardHurt);
    EXPECT_EQ(flier->curStateType, State::Hurt);
}

TEST_F(EnemyTest, AFallenBossTakesEveryMonsterWithItButNoOtherActor) {
    WriteFlier();
    const List<Ref<Enemy>> monsters = {Send("radish"), Send("carrot", 30), Send("flier")};
    RunFrames(2);
    const Ref<Sandbag> pig = Object::Create("GuidePig")->Add<Sandbag>();
    for (auto* actors : {&Data::self->curGroundEnemyBionts, &Data::self->curSkyEnemyBionts}) {
        // The null stands first, so the call has to get past it to reach any monster.
        actors->insert(actors->begin(), nullptr);  // one that was destroyed
        // The pig is a Biont but no Enemy. Listed among both kinds of monsters, it must take no
        // hit and stay in the list.
        actors->Add(pig);
    }
    Data::self->setAllEnemyDead();
    for (const Ref<Enemy>& monster : monsters) {
        EXPECT_TRUE(monster->isDead) << monster->Describe();
    }
    EXPECT_TRUE(pig->hits.empty());
    EXPECT_TRUE(Data::self->curGroundEnemyBionts.Contains(pig));
}

TEST_F(EnemyTest, ABombLandsWhereTheTankStood) {
    const Ref<Enemy> thrower = Send("toadstool", 25);
    // Taken before the throw, because the tank moves 12 away while the bomb flies. The bomb must
    // still land within 4 of this place and cost no health.
    const float aim = TankZ();
    ASSERT_TRUE(Within(2, [] { return !ShownIn<bomfar>(Data::self->objectPool).empty(); }));
    const Ref<bomfar> bomb = ShownIn<bomfar>(Data::self->objectPool)[0];
    const int hp = Player::self->curHp;
    Player::self->Owner().MoveBy({0, 0, -12});
    ASSERT_TRUE(Within(2, [&] { return !bomb->Owner().IsShown(); }));
    EXPECT_NEAR(bomb->Owner().Position().z, aim, 4);
    EXPECT_EQ(Player::self->curHp, hp);
    EXPECT_NE(thrower->curStateType, State::Attack);
}

TEST_F(EnemyTest, ContentThatWouldStallAZoneIsRefused) {
    using testing::HasSubstr;
    // Each piece of content must be refused with a message that names its cause, instead of
    // holding up a fight later.
    EXPECT_THAT(SpawnError(R"({"base": "monsters/radish", "active": true})"), HasSubstr("inactive"));
    EXPECT_THAT(SpawnError(R"({"base": "monsters/attacks/blow", "with": {"tempo": 0}})"), HasSubstr("above 0"));
    // Here the leader is the first of two, but it is accepted only as the last entry.
    EXPECT_THAT(SpawnError(R"({"base": "zones/fight", "with": {"waves": [
        {"send": [{"who": "radish", "leader": true}, {"who": "radish"}]}]}})"),
                HasSubstr("last entry"));
}

}  // namespace

/*
 * Fights one monster kind at a time against the tank and checks what is particular to it: when it
 * can be hurt, how often it hits and what it leaves behind. A test sends or places a monster, lets
 * frames pass until a wanted state or a time limit, and compares the tank's hp with an earlier
 * reading. Where that reading is taken decides which blows it covers. Monsters and effects come
 * from a shared pool, so loops that send a monster each round clear away the previous one first.
 */
#include "enemies/ground/Monster2.h"
#include "enemies/ground/MonsterFlag.h"
#include "enemies/ground/MonsterKinds.h"
#include "enemies/ground/Monster_Shield.h"
#include "enemies/monsters/bomfar.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/pool/Pool.h"
#include "tests/enemies/MonsterFightTest.h"
#include "world/objects/Coin.h"

namespace {

/// A target that keeps the hits it takes.
class Sandbag : public Biont {
public:
    // Only notes the attack and leaves the hp alone, so no blow that arrives here wears the target
    // down.
    void SetReceiveAttack(int attack, Vec3, bool, HurtType, float, bool) override { hits.Add(attack); }

    // In order of arrival; empty means that no blow has landed.
    List<int> hits;
};

class MonsterKindsTest : public MonsterFightTest {
protected:
    // Casts what `Send` gives, so that a test can read the fields only its kind has. The shield
    // guard's tests pass attack style 1 to have it come with its shield up.
    template <class Kind>
    Ref<Kind> SendKind(const std::string& template_, float ahead, int attackStyle = 0) {
        return Send(template_, ahead, attackStyle).As<Kind>();
    }

    // Takes the place of the target the monster already has, so call it after sending the monster.
    // The sandbag gets the tank's width, so that a distance reckoned with the target's width comes
    // out as it would for the tank.
    static Ref<Sandbag> GiveSandbag(Enemy& enemy, float z) {
        const Ref<Sandbag> sandbag = Object::Create("Sandbag")->Add<Sandbag>();
        sandbag->Owner().SetPosition({0, 0, z});
        sandbag->myTFWidth = Player::self->myTFWidth;
        enemy.attackTargetObj = sandbag;
        return sandbag;
    }

    static int TankHp() { return Player::self->curHp; }

    // Really strikes, so a monster that can be hurt loses the hp, and later checks must reckon
    // with that. A blow that kills counts as hurting even if the hp reads the same.
    static bool IsUnhurtBy(Enemy& enemy, int attack) {
        const int hp = enemy.curHp;
        Hit(enemy, attack);
        return enemy.curHp == hp && !enemy.isDead;
    }

    // Searches below the object pool only, so a `T` placed elsewhere does not count.
    template <class T>
    static int CountShown() {
        return Data::self->objectPool->Owner().GetAllInChildren<T>().Count();
    }
};

// The dashing bull

TEST_F(MonsterKindsTest, TheBullDashesUnhurtAndHitsOnceThenRoarsBeforeItCanBeHurt) {
    const Ref<Monster3> bull = SendKind<Monster3>("dasher", 24);
    EXPECT_EQ(bull->curStateType, State::Dash);
    EXPECT_TRUE(bull->IsAimedAtWhileInvincible());
    const int hp = TankHp();
    RunFrames(2);
    EXPECT_TRUE(IsUnhurtBy(*bull, 50));
    ASSERT_TRUE(Reaches(bull, State::Roar, 1.2f));
    // Read as the roar begins, so it holds the damage of the dash alone. The same difference is
    // compared again after the roar: one hit from the dash, none added since.
    const int dashHit = hp - TankHp();
    EXPECT_GT(dashHit, 0);
    EXPECT_TRUE(IsUnhurtBy(*bull, 50));
    ASSERT_TRUE(Within(0.7f, [&] { return bull->roraeffect->IsShown(); }));
    ASSERT_TRUE(Reaches(bull, State::Idle, 1.5f));
    EXPECT_FALSE(bull->BeInvincible);
    EXPECT_EQ(hp - TankHp(), dashHit);
    EXPECT_FALSE(IsUnhurtBy(*bull, 50));
}

TEST_F(MonsterKindsTest, ABullThatMissesStopsWhenItHasRunItsWayToTheTank) {
    const Ref<Monster3> bull = SendKind<Monster3>("dasher", 12);
    // The length of the run is settled when the bull is sent: 12 units. A bull that measured again
    // to this target, 300 units past the tank, would dash for some ten seconds instead of 0.4.
    const Ref<Sandbag> elsewhere = GiveSandbag(*bull, TankZ() + 300);
    int frames = 0;
    while (bull->curStateType == State::Dash && frames < 60) {
        RunFrames(1);
        ++frames;
    }
    // 12 units at 30 a second.
    EXPECT_NEAR(frames * kFrame, 0.4f, 2 * kFrame);
    EXPECT_EQ(bull->curStateType, State::Roar);
    EXPECT_TRUE(elsewhere->hits.empty());
}

// The mole

TEST_F(MonsterKindsTest, TheMoleTravelsUnseenAndUnhurtUntilItHasJumpedOutBesideItsTarget) {
    const Ref<Monster6> mole = SendKind<Monster6>("mole", 40);
    // The second round gets the same object from the pool, as the assertion at the end of the loop
    // demands, so it shows that being hidden and sent again puts back the hidden body, the travel
    // effect and the invincibility.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        EXPECT_EQ(mole->curStateType, State::Walk);
        RunFrames(2);
        EXPECT_FALSE(mole->body->IsShown());
        EXPECT_TRUE(mole->yidongeffect->IsShown());
        EXPECT_TRUE(IsUnhurtBy(*mole, 50));
        ASSERT_TRUE(Reaches(mole, State::Enter, 4));
        RunFrames(2);
        EXPECT_TRUE(mole->body->IsShown());
        EXPECT_FALSE(mole->yidongeffect->IsShown());
        // Being seen is not enough: it stays unhurt through the whole jump and can be hit only
        // from `Idle` on.
        EXPECT_TRUE(IsUnhurtBy(*mole, 50));
        ASSERT_TRUE(Reaches(mole, State::Idle, 1.5f));
        EXPECT_FALSE(IsUnhurtBy(*mole, 50));
        mole->Owner().Hide();
        ASSERT_EQ(SendKind<Monster6>("mole", 40), mole);
    }
}

TEST_F(MonsterKindsTest, AMoleThatWaitsUnseenBesideItsTargetJumpsOutBeforeItAttacks) {
    const Ref<Monster6> mole = SendKind<Monster6>("mole", 40);
    RunFrames(2);
    Data::self->isDirectStart = true;  // no offer to revive
    Player::self->SetDead();
    ASSERT_TRUE(Reaches(mole, State::Idle, 1));
    // Idle since the tank died, and still underground, the mole now stands 3 units from its
    // target. Once the tank revives it is close enough to attack at once, which it must not do
    // before `Enter`.
    mole->Owner().SetPosition({0, 0, TankZ() + 3});
    Player::self->SetRevive();

    bool isAttackedUnseen = false;
    EXPECT_TRUE(Within(3, [&] {
        // Remembers an attack from any checked frame, since by the time `Enter` is reached the
        // state no longer shows it.
        isAttackedUnseen = isAttackedUnseen || (mole->curStateType == State::Attack && !mole->isEnter);
        return mole->curStateType == State::Enter;
    }));
    EXPECT_FALSE(isAttackedUnseen);
    ASSERT_TRUE(Reaches(mole, State::Idle, 1.5f));
    EXPECT_TRUE(mole->body->IsShown());
    EXPECT_FALSE(IsUnhurtBy(*mole, 50));
}

// The fox

TEST_F(MonsterKindsTest, TheFoxLaughsWhenItsIceCreamLandsButNotWhileKnockedDown) {
    for (const bool isKnockedDown : {false, true}) {
        SCOPED_TRACE(isKnockedDown);
        const Ref<Monster5> fox = SendKind<Monster5>("icefox", 18);
        ASSERT_TRUE(Within(3, [] { return CountShown<bomfar>() > 0; }));
        // Taking the first one relies on there being a single bomb in the air; the round before
        // waited until its own was hidden.
        const Ref<bomfar> bomb = Data::self->objectPool->Owner().GetAllInChildren<bomfar>()[0];
        EXPECT_EQ(bomb->monsterFox, fox);
        EXPECT_FALSE(fox->iceCream->IsShown());
        if (isKnockedDown) {
            Hit(*fox, 1, HurtType::Down);
        }
        const int hp = TankHp();
        ASSERT_TRUE(Within(2, [&] { return !bomb->Owner().IsShown(); }));
        EXPECT_LT(TankHp(), hp);
        // One check for both rounds: the laugh must come within 0.1 seconds of the landing when
        // the fox stands, and must fail to come when it is down.
        EXPECT_EQ(Reaches(fox, State::Laugh, 0.1f), !isKnockedDown);
        // The bomb goes back to the pool, so it must let go of this fox before another one throws
        // it.
        EXPECT_FALSE(bomb->monsterFox);
        fox->Owner().Hide();
    }
}

// The yarn chicken

TEST_F(MonsterKindsTest, TheYarnChickenHurtsTheTankByTenAtEachNewTouch) {
    const Ref<Enemy> chick = Place("yarn_chick", 20);
    RunFrames(2);
    const int hp = TankHp();
    for (int touch = 1; touch <= 2; ++touch) {
        chick->Owner().SetPosition({0, 0, TankZ() + 1});
        // Half a second of unbroken contact still costs 10 only: the total is 10 after the first
        // touch and 20 after the second.
        RunSeconds(0.5f);
        EXPECT_EQ(hp - TankHp(), 10 * touch);
        // Ends the contact for two frames, so that coming back counts as a new touch.
        chick->Owner().SetPosition({0, 0, TankZ() + 20});
        RunFrames(2);
    }
}

// The toy-block plane

TEST_F(MonsterKindsTest, ThePlaneRushesAwayFromItsFacingHitsAndBreaksUpEvenOutOfView) {
    const Ref<Enemy> plane = Send("toy_plane", -25);
    ASSERT_TRUE(plane->IsFaceRight());
    const int hp = TankHp();
    ASSERT_TRUE(Reaches(plane, State::Attack, 2));
    RunFrames(2);
    const float z = plane->Owner().Position().z;
    EXPECT_TRUE(plane->thisCapsuleCollider->isTrigger);
    RunSeconds(0.5f);
    // It faces right, yet z falls, by more than 10 in half a second, so the rush is faster than 20
    // units a second.
    EXPECT_LT(plane->Owner().Position().z, z - 10);
    // Its rush ends far out of view, where no ordinary hit reaches it.
    ASSERT_TRUE(Vanishes(plane, 2));
    EXPECT_FALSE(plane->GetBeInCamera());
    // The reading dates from before the attack, so the whole attack and rush cost exactly one hit.
    EXPECT_EQ(hp - TankHp(), plane->GetDamage());
    EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
    EXPECT_GT(CountShown<Coin>(), 0);
}

TEST_F(MonsterKindsTest, AnInterruptedRushGivesTheAnimatorItsSpeedBack) {
    const Ref<Enemy> plane = Send("toy_plane", 25);
    ASSERT_TRUE(Reaches(plane, State::Attack, 2));
    RunFrames(2);
    // Any value but 1 will do: it makes sure that the speed of 1 below was put back when the heavy
    // hit broke off the rush, and was not simply left alone.
    plane->myAnimator->speed = 0.3f;
    Hit(*plane, 1, HurtType::HardHurt);
    RunFrames(3);
    EXPECT_EQ(plane->myAnimator->speed, 1);
}

// The exploding mouse

TEST_F(MonsterKindsTest, AMouseThatTouchesTheTankHurtsItDiesCountsDownAndHurtsItAgain) {
    const Ref<Monster2> mouse = SendKind<Monster2>("mouse", 30);
    const int hp = TankHp();
    mouse->Owner().SetPosition({0, 0, TankZ() + 1});
    ASSERT_TRUE(Within(0.3f, [&] { return mouse->isDead; }));
    const int contact = hp - TankHp();
    EXPECT_GT(contact, 0);

    std::vector<int> digits;
    ASSERT_TRUE(Within(3, [&] {
        for (int i = 0; i < mouse->counts.Count(); ++i) {
            // A digit stays up for many frames, so it is noted only when it differs from the last
            // one. Index 2 shown for a while and then 1 gives {2, 1}.
            if (mouse->counts[i]->IsShown() && (digits.empty() || digits.back() != i)) {
                digits.push_back(i);
            }
        }
        return !mouse->Owner().IsShown();
    }));
    EXPECT_EQ(digits, std::vector<int>({2, 1, 0}));
    // The blast costs as much as the touch did, so the total is twice the first loss.
    EXPECT_EQ(hp - TankHp(), 2 * contact);
    EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
}

TEST_F(MonsterKindsTest, TheBlastReachesAlongTheRoadOnlyAndSparesADeadTank) {
    struct Case {
        float z, x;
        bool isTankDead, hurts;
    };
    // Only the distance along z counts: 10 away hurts and 10.2 does not, while 30 to the side
    // makes no difference at z -10. The last case is well within reach, but the tank is dead.
    for (const Case& blast : {Case{10, 0, false, true}, Case{10.2f, 0, false, false}, Case{-10, 30, false, true},
                              Case{2, 0, true, false}}) {
        SCOPED_TRACE(blast.z);
        Player::self->isDead = blast.isTankDead;
        const Ref<Monster2> mouse = Place("mouse", 50).As<Monster2>();
        mouse->Owner().SetPosition({blast.x, 0, TankZ() + blast.z});
        const int hp = TankHp();
        mouse->BomSelf();
        EXPECT_EQ(TankHp() < hp, blast.hurts);
        EXPECT_FALSE(mouse->Owner().IsShown());
        EXPECT_GT(CountShown<ParticleSystem>(), 0);
        // Clears the particles of this blast, or the next case would count them as its own.
        Data::self->objectPool->SetHideAll();
    }
}

TEST_F(MonsterKindsTest, AMouseThatBlowsItselfUpNearTheTankLeavesNoCoinsAndNoCorpse) {
    const Ref<Monster2> mouse = SendKind<Monster2>("mouse", 25);
    const int hp = TankHp();
    ASSERT_TRUE(Reaches(mouse, State::Explode, 3));
    RunFrames(2);
    EXPECT_TRUE(IsUnhurtBy(*mouse, 50));
    EXPECT_TRUE(mouse->deadPreEffect->IsShown());
    RunSeconds(0.7f);
    EXPECT_GT(mouse->sharedMaterials.GetFloat("_Disappear"), 5);
    ASSERT_TRUE(Vanishes(mouse, 1.5f));
    EXPECT_LT(TankHp(), hp);
    // Contrast with a mouse that is beaten: one that ends by its own blast pays nothing, though it
    // still hurts the tank.
    EXPECT_EQ(CountShown<Coin>(), 0);
    EXPECT_FALSE(Data::self->objectPool->Owner().Find("monster_poof"));
}

// The shield guard

TEST_F(MonsterKindsTest, TheShieldSoaksUpEveryHitAndLosesWhatIsLeftOverWhenItBreaks) {
    // The second blow is the largest int, so the damage left over after the shield must neither
    // reach the body nor overflow.
    for (const int blow : {100000, kMaxInt}) {
        SCOPED_TRACE(blow);
        const Ref<Monster_Shield> guard = SendKind<Monster_Shield>("shield_guard", 45, 1);
        RunFrames(2);
        EXPECT_EQ(guard->curHp, guard->curShieldHp);
        EXPECT_EQ(guard->GetShootTarPos(), guard->shootShieldTarPos->Position());
        Hit(*guard, 30, HurtType::Stun, 5);
        // The shield starts with as much hp as the body may have, so a hit of 30 leaves `maxHp` -
        // 30. The stun that comes with it has no effect.
        EXPECT_EQ(guard->curShieldHp, guard->maxHp - 30);
        EXPECT_NE(guard->curStateType, State::Dizzy);
        EXPECT_FALSE(guard->CreateBubble());

        Hit(*guard, blow);
        EXPECT_EQ(guard->curStateType, State::ShieldBreak);
        EXPECT_FALSE(guard->isDead);
        // Each round strikes first and then waits, so the blows fall in `ShieldBreak` and in
        // `ShieldDoublt`. None falls in `Idle`, where the full hp is then compared.
        for (const State state : {State::ShieldDoublt, State::Idle}) {
            EXPECT_TRUE(IsUnhurtBy(*guard, 50));
            ASSERT_TRUE(Reaches(guard, state, 2));
        }
        EXPECT_FALSE(guard->beShieldIng);
        EXPECT_EQ(guard->curHp, guard->maxHp);
        EXPECT_EQ(guard->maxHp, guard->baseBlood + guard->bloodAdd * Data::self->GetChapterLv());
        EXPECT_EQ(guard->GetShootTarPos(), guard->shoottarpos->Position());
        // Stuns fail without the shield too, so the immunity belongs to the guard.
        Hit(*guard, 1, HurtType::Stun, 5);
        EXPECT_NE(guard->curStateType, State::Dizzy);
        guard->Owner().Hide();
    }
}

TEST_F(MonsterKindsTest, ShieldedItHaltsEveryFewSecondsAndAttacksWithItsShove) {
    const Ref<Monster_Shield> guard = SendKind<Monster_Shield>("shield_guard", 70, 1);
    EXPECT_EQ(guard->curStateType, State::Walk);
    ASSERT_TRUE(Reaches(guard, State::Idle, 2.5f));
    // This wait has to run out. Together with the next one it puts the halt at between 1 and 1.4
    // seconds.
    EXPECT_FALSE(Reaches(guard, State::Walk, 1));
    ASSERT_TRUE(Reaches(guard, State::Walk, 0.4f));

    const int hp = TankHp();
    ASSERT_TRUE(Reaches(guard, State::Attack, 15));
    EXPECT_EQ(guard->curAttackI, 1);
    ASSERT_TRUE(Reaches(guard, State::Idle, 2));
    EXPECT_LT(TankHp(), hp);
    EXPECT_EQ(guard->curAttackI, 1);
}

TEST_F(MonsterKindsTest, ABrokenShieldNearTheTankEndsInOneChargingBlow) {
    // At 6 units the broken shield leads into `MoveAttack`, where the guard sent from 45 went
    // through `ShieldDoublt` to `Idle`.
    const Ref<Monster_Shield> guard = SendKind<Monster_Shield>("shield_guard", 6, 1);
    RunFrames(2);
    Hit(*guard, kMaxInt);
    ASSERT_TRUE(Reaches(guard, State::MoveAttack, 2.5f));
    const int hp = TankHp();
    ASSERT_TRUE(Reaches(guard, State::Idle, 2));
    RunFrames(2);
    // Exactly one blow, although the charge keeps the guard close to the tank.
    EXPECT_EQ(hp - TankHp(), guard->GetDamage());
    EXPECT_FALSE(guard->beShieldIng);
    EXPECT_FALSE(guard->moveAttackEffect->IsShown());
    EXPECT_EQ(guard->curAttackI, 0);

    // Unshielded, it shows its anger while it attacks.
    EXPECT_FALSE(guard->angryEffect->IsShown());
    ASSERT_TRUE(Reaches(guard, State::Attack, 3));
    RunFrames(3);
    EXPECT_TRUE(guard->angryEffect->IsShown());
    ASSERT_TRUE(Reaches(guard, State::Idle, 3));
    RunFrames(3);
    EXPECT_FALSE(guard->angryEffect->IsShown());
}

TEST_F(MonsterKindsTest, AChargeWhoseTankDiesEndsThereAndLeavesTheGuardToBeBeaten) {
    const Ref<Monster_Shield> guard = SendKind<Monster_Shield>("shield_guard", 6, 1);
    RunFrames(2);
    Hit(*guard, kMaxInt);
    ASSERT_TRUE(Reaches(guard, State::MoveAttack, 2.5f));
    Data::self->isDirectStart = true;  // no offer to revive
    const int hp = TankHp();
    Player::self->SetDead();
    // Taken at the moment of death, so the 2 units allowed below cover whatever is left of the
    // charge and the second of standing after it.
    const float z = guard->Owner().Position().z;

    ASSERT_TRUE(Reaches(guard, State::Idle, 1)) << "it charged on for good, unhurt, and held up its zone";
    EXPECT_FALSE(guard->beShieldIng);
    EXPECT_EQ(TankHp(), hp);
    RunSeconds(1);
    EXPECT_NEAR(guard->Owner().Position().z, z, 2);
    EXPECT_FALSE(guard->moveAttackEffect->IsShown());
    // Shows that the invincibility of the charge is gone, since one blow now kills it.
    Hit(*guard, kMaxInt);
    EXPECT_TRUE(guard->isDead);
}

// The flag squad

TEST_F(MonsterKindsTest, FollowersKeepStepWithTheirCaptainUnhurtAndFightOnceItFalls) {
    // The order of sending matters: a follower joins the captain sent last before it, so the four
    // make two squads with flag numbers one apart.
    const Ref<MonsterFlag> first = SendKind<MonsterFlag>("flag_captain", 60);
    const Ref<MonsterFlag> follower = SendKind<MonsterFlag>("flag_follower", 66);
    const Ref<MonsterFlag> second = SendKind<MonsterFlag>("flag_captain", 72);
    const Ref<MonsterFlag> laterFollower = SendKind<MonsterFlag>("flag_follower", 78);
    EXPECT_EQ(follower->captain, first);
    EXPECT_EQ(laterFollower->captain, second);
    EXPECT_EQ(second->curFlagNum, first->curFlagNum + 1);

    RunSeconds(1);
    EXPECT_EQ(follower->curStateType, State::Walk);
    EXPECT_TRUE(IsUnhurtBy(*follower, 50));
    EXPECT_FALSE(follower->CreateBubble());
    EXPECT_EQ(follower->myAnimator->GetFloat("Flag"), 1);

    Hit(*first, kMaxInt);
    RunFrames(3);
    // A light blow of 5, because this follower has to live on and attack below.
    EXPECT_FALSE(IsUnhurtBy(*follower, 5));
    EXPECT_EQ(follower->myAnimator->GetFloat("Flag"), 0);
    // The other squad still has its captain, so its follower stays unhurt.
    EXPECT_TRUE(IsUnhurtBy(*laterFollower, 50));
    const int hp = TankHp();
    ASSERT_TRUE(Reaches(follower, State::Attack, 10));
    EXPECT_TRUE(Within(2, [&] { return TankHp() < hp; }));
}

TEST_F(MonsterKindsTest, ACaptainTriedByABubbleBreaksUpItsSquadEvenWhenItIsRefused) {
    const Ref<MonsterFlag> captain = SendKind<MonsterFlag>("flag_captain", 150);
    const Ref<MonsterFlag> follower = SendKind<MonsterFlag>("flag_follower", 156);
    RunFrames(2);
    // The refusal is part of the test: the mere attempt already frees the follower, within two
    // frames.
    ASSERT_FALSE(captain->CreateBubble());
    RunFrames(2);
    EXPECT_FALSE(follower->BeInvincible);
    EXPECT_TRUE(follower->IsFree());
}

}  // namespace

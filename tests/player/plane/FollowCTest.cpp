/*
 * Plays the plane, FollowC, in a running level beside the tank, and checks how it follows, chooses
 * and reaches targets, attacks, takes hits, dies and revives. The fixture starts the level, drives
 * the tank with injected keys and waits for the plane's state machine to arrive at a state. Bare
 * Bionts put straight into Data's lists serve for choosing and positioning, pooled monsters where
 * damage is measured. Start must come first, since the helpers dereference singletons such as
 * FollowC::self and Player::self. A test that needs heavy hits to count also calls EndFirstPlay.
 */
#include "player/plane/FollowC.h"

#include "enemies/base/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Enums.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/pool/Pool.h"
#include "framework/ui/OnTheScreen.h"
#include "player/BiontHp.h"
#include "player/plane/PlaneTolk.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "tests/game_support/LevelTest.h"
#include "world/camera/CameraMgr.h"
#include "world/objects/IAttract.h"

namespace {

using State = FollowC::StateEnum;

/// A plane beside the starter tank, in the middle of an empty road.
class PlaneTest : public LevelTest {
protected:
    static constexpr int kChapter = 3;
    static constexpr int kDummyHp = 100000;

    PlaneTest() { LeaveOutReliveOffer(); }

    // The plane's number is set before the level starts, so that the level comes up with that
    // plane. The drive at the end leaves the tank facing onward and the plane in Stand, from which
    // the tests go on.
    void Start(int planeId = 0) {
        Data::self->curFollowCI = planeId;
        StartLevel(kChapter);
        Data::self->isAttackMode = true;  // in a fight, the tank turns round
        Drive(true, 3);
    }

    static FollowC& Plane() { return *FollowC::self; }
    static Vec3 Place() { return Plane().Owner().Position(); }
    static Vec3 TankPlace() { return Player::self->Owner().Position(); }
    // Records a passed chapter. Until then the plane is spared the worst of each hit, and a
    // killing blow would not kill it.
    static void EndFirstPlay() { GameDataSave::AddPassChapterI(1, false); }

    // Sends the blow through SetReceiveAttack, so shield, sparing and reaction all have their say.
    // kMaxInt serves as the killing blow.
    static void Hit(int attack, HurtType type = HurtType::Red) {
        Plane().SetReceiveAttack(attack, kZero, false, type, 0, false);
    }

    void RunTo(State state, float seconds = 10) {
        RunUntil([&] { return Plane().curStateType == state; }, seconds);
    }

    /// Drives the tank, and lets the plane catch up.
    void Drive(bool isRight, float seconds) {
        const Key key = isRight ? Key::D : Key::A;
        Input::InjectKey(key, true);
        RunSeconds(seconds);
        Input::InjectKey(key, false);
        // Lets the release of the key take effect before the wait below, which could otherwise be
        // met by a Stand the plane is about to leave.
        RunFrames(2);
        RunTo(State::Stand);
    }

    /// A real monster that stands still and outlasts any test.
    static Ref<Enemy> Dummy(float z) {
        const Ref<Enemy> enemy =
            Data::self->objectPool->SetSpawn(Templates::Get("monsters/radish"), {0, 0, z})->Get<Enemy>();
        enemy->SpawnInit(false, IdleType::Idle0, 0, false, nullptr, 0);
        // Speed and health are set after SpawnInit, so that these values are the last word.
        enemy->MoveSpeed = 0;
        enemy->maxHp = kDummyHp;
        enemy->curHp = kDummyHp;
        return enemy;
    }

    /// A bare target in one of the level's lists, that far ahead of the plane.
    static Ref<Biont> Listed(List<Ref<Biont>>& list, float ahead) {
        const Ref<Biont> biont = Object::Create("Target")->Add<Biont>();
        // Measured from where the plane is at this call, so a plane that has moved since gives
        // another distance. The body centre is set by hand because a target with a zero centre is
        // passed over, as is one that is not awake.
        biont->bodyCenterV3 = Vec3(0, 0, Place().z + ahead);
        biont->Owner().SetPosition(biont->bodyCenterV3);
        biont->isAwake = true;
        list.Add(biont);
        return biont;
    }

    static Ref<Biont> FreshTarget() {
        // A live target is kept, so without this the search would return the old one however good
        // the new ones are.
        Plane().existShootBiont = nullptr;
        Plane().FindAttackTarget();
        return Plane().existShootBiont;
    }

    void KillAndRevive() {
        // Needed before the blow, or the plane would survive it and there would be nothing to
        // revive. The wait after the blow covers the fall.
        EndFirstPlay();
        Hit(kMaxInt);
        RunSeconds(2.5f);
        Plane().Relife();
    }
};

TEST_F(PlaneTest, KeepsItsPlaceBehindTheTankAndTurnsWithIt) {
    Start();
    EXPECT_THAT(Place(), IsNear(Plane().GetFollowPos(), 0.3f));
    EXPECT_LT(Place().z, TankPlace().z);
    EXPECT_FALSE(Plane().isStandBy);
    EXPECT_TRUE(Plane().flyEffect->IsShown());
    EXPECT_EQ(Plane().tolk->curStateType, PlaneTolk::StateType::Idle);

    Drive(false, 2);
    EXPECT_THAT(Place(), IsNear(Plane().GetFollowPos(), 0.3f));
    // In a fight the tank turns round, so behind it now means a higher z.
    EXPECT_GT(Place().z, TankPlace().z);
    EXPECT_THAT(Plane().Owner().Forward(), IsNear(-kForward));
    // Facing left is a turn and a mirroring together: forward is -z and the x scale is negative.
    // Each side also has its own fly effect.
    EXPECT_EQ(Plane().Owner().LocalScale().x, -1);
    EXPECT_FALSE(Plane().flyEffect->IsShown());
    EXPECT_TRUE(Plane().flyEffect2->IsShown());

    // Left standing, the plane goes into SpecialStand by itself and comes back from it.
    RunTo(State::SpecialStand);
    RunTo(State::Stand);
}

TEST_F(PlaneTest, ComesBackFromOutsideTheViewOnEitherSide) {
    Start();
    // The first puts it out of view behind, the second ahead. Coming back from ahead it flies
    // left, so the last check makes sure it has turned to the right again.
    for (const float astray : {-45.0f, 70.0f}) {
        Plane().Owner().MoveBy(kForward * astray);
        RunTo(State::MoveToPlayer, 1);
        RunTo(State::Stand, 4);
        EXPECT_THAT(Place(), IsNear(Plane().GetFollowPos(), 0.3f));
        EXPECT_FALSE(Plane().IsToLeft());
    }
}

TEST_F(PlaneTest, StaysWholeInViewBehindATankBackedUpToTheEdge) {
    Start();
    Data::self->isAttackMode = false;  // out of a fight the tank backs up facing onward
    Drive(false, 8);
    const auto [viewLow, viewHigh] = CameraMgr::self->ViewEnds(false);
    // distanceWithHero is negative, the plane's offset from the tank along z. Were it -8, a tank 5
    // from the edge would leave the usual place 3 outside the view. Without this condition the
    // test would pass without the plane having to give way.
    ASSERT_LT(TankPlace().z - viewLow, -Plane().distanceWithHero) << "the tank stands at the edge of the view";
    float pictureStart = kInfinity;
    for (const Ref<Model>& model : Plane().Owner().GetAllInChildren<Model>()) {
        const Mat4& placement = model->Owner().WorldMatrix();
        // Takes the lowest z of all vertices in world space, which is the tip of the tail; the
        // plane's own position would say nothing of how far the model reaches behind it.
        for (const Vertex& vertex : model->ReadMesh().vertices) {
            pictureStart = std::min(pictureStart, Vec3(placement * Vec4(vertex.position, 1)).z);
        }
    }
    EXPECT_GE(pictureStart, viewLow - 0.05f) << "its tail is in sight";
    EXPECT_LT(Place().z, TankPlace().z) << "and it is still behind the tank";
    EXPECT_FALSE(Plane().IsToLeft());

    Drive(true, 3);
    EXPECT_NEAR(Place().z, TankPlace().z + static_cast<float>(Plane().distanceWithHero), 0.3f)
        << "back in its usual place once the tank has moved on";
}

TEST_F(PlaneTest, ATurnThatAHitCutsShortStillEndsAlongTheLevel) {
    Start();
    // Starts a turn towards a point behind. Four frames later it is still under way when the hit
    // comes, and the plane must not be left facing askew.
    Plane().TurnThenEnter(Place() - kForward, State::Stand);
    RunFrames(4);
    Hit(1, HurtType::HardHurt);
    RunFrames(2);
    EXPECT_THAT(Plane().Owner().Forward(), IsNear(-kForward));
}

TEST_F(PlaneTest, PrefersFlyersThenWalkersThenSceneryThenCages) {
    Start();
    Data& data = *Data::self;
    // A reference into the chapter table, so each assignment changes the goal of the running
    // chapter. Cages count as targets only while that goal is SmashCage.
    ChapterTargetType& goal = ChapterMgr::self->chaptersCtrl[kChapter].chapterType;
    const Ref<Biont> cage = Listed(data.curCages, 5);
    goal = ChapterTargetType::Reach_End;
    EXPECT_FALSE(FreshTarget());
    goal = ChapterTargetType::SmashCage;
    EXPECT_EQ(FreshTarget(), cage);

    // Farther off than the cage at 5, yet chosen once the search is fresh: kind goes before
    // distance.
    const Ref<Biont> scenery = Listed(data.curDestroyObj, 10);
    Plane().FindAttackTarget();
    EXPECT_EQ(Plane().existShootBiont, cage) << "a live target is kept";
    EXPECT_EQ(FreshTarget(), scenery);

    // Of walkers at 30, 15 and 15 the first at 15 must win: the nearest, and on a tie the earlier
    // in the list. Those at 1 to 4 are nearer but each is ruled out for its own reason: dead,
    // asleep, invincible, or without a body centre.
    Listed(data.curGroundEnemyBionts, 30);
    const Ref<Biont> walker = Listed(data.curGroundEnemyBionts, 15);
    Listed(data.curGroundEnemyBionts, 15);
    Listed(data.curGroundEnemyBionts, 1)->isDead = true;
    Listed(data.curGroundEnemyBionts, 2)->isAwake = false;
    Listed(data.curGroundEnemyBionts, 3)->BeInvincible = true;
    Listed(data.curGroundEnemyBionts, 4)->bodyCenterV3 = kZero;
    Listed(data.curSkyEnemyBionts, -30);  // in reach, but out of view
    EXPECT_EQ(FreshTarget(), walker);

    const Ref<Biont> flyer = Listed(data.curSkyEnemyBionts, 40);
    EXPECT_EQ(FreshTarget(), flyer);

    // A lesser target is forced on it while a flyer and walkers are there. Going from Attack to
    // AttackStay must let go of it, so that the next search can choose better.
    Plane().existShootBiont = cage;
    Plane().SetState(State::Attack);
    Plane().SetState(State::AttackStay);
    EXPECT_FALSE(Plane().existShootBiont) << "enemies come before cages";
}

TEST_F(PlaneTest, ReachesAFiringPositionFromAnywhere) {
    struct Case {
        float ahead;  // of the plane
        State way;
        bool endsFacingLeft;
    };
    // At 50 it closes in, at 25 it can fire from where it is, and at 12 it must back off. At 2 it
    // passes to the far side of the target and so ends facing left, as it does for one at -10.
    const Case cases[] = {
        {50, State::MoveToAttack, false}, {25, State::AttackStay, false},
        {12, State::AwayEnemy, false},    {2, State::MoveToAnotherSide, true},  // the view's edge is too near behind it
        {-10, State::AwayEnemy, true},
    };
    Start();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.ahead);
        const Ref<Biont> target = Listed(Data::self->curGroundEnemyBionts, each.ahead);
        // Rotate is skipped as well as Stand, since a target behind makes the plane turn first.
        // The state after that is the way it has chosen.
        RunUntil([] { return Plane().curStateType != State::Stand && Plane().curStateType != State::Rotate; });
        EXPECT_EQ(Plane().curStateType, each.way);

        RunTo(State::Attack, 3);
        EXPECT_EQ(Plane().IsToLeft(), each.endsFacingLeft);
        EXPECT_FALSE(Plane().CheckAttackEnemy());
        EXPECT_LT(Plane().Owner().Forward().y, -0.1f) << "it dips towards the target";

        // The dead target stays in the list and is passed over in later cases. Waiting for the
        // plane to be back in place lets the next distance count from the same spot.
        target->isDead = true;
        RunTo(State::Stand);
        EXPECT_THAT(Place(), IsNear(Plane().GetFollowPos(), 0.3f));
    }
}

TEST_F(PlaneTest, RestsBetweenAttacksAndLaunchesAMissileAfterEveryFew) {
    Start();
    Listed(Data::self->curGroundEnemyBionts, 25);
    // Makes the gap before the first attack infinite, so the rest is really tested from the second
    // on.
    float lastEnd = -kInfinity;
    for (int attack = 1; attack <= Plane().ShootNumToMissile; attack++) {
        RunTo(State::Attack);
        EXPECT_GE(Tool::time - lastEnd, Plane().perShootTime);
        // Checked at the start of the last attack too: the missile may appear only once that
        // attack has ended.
        EXPECT_FALSE(World::Find("carrot_missile(Clone)0"));
        RunTo(State::AttackStay);
        lastEnd = Tool::time;
    }
    EXPECT_TRUE(World::Find("carrot_missile(Clone)0"));
}

// Plays 100 rounds of six random events, then gives the plane time to settle and checks that it is
// back near its place with no lock left on. It guards against combinations that the other tests do
// not name.
TEST_F(PlaneTest, NoMuddleOfTargetsAndBlowsKeepsItFromItsPlace) {
    Start();
    EndFirstPlay();
    List<Ref<Enemy>> monsters;
    const auto hold = [&](Key key) {
        Input::InjectKey(key, true);
        RunSeconds(Random::Float(0.1f, 1));
        Input::InjectKey(key, false);
    };
    const List<std::pair<std::string, std::function<void()>>> events{
        {"left", [&] { hold(Key::A); }},
        {"right", [&] { hold(Key::D); }},
        {"monster", [&] { monsters.Add(Dummy(TankPlace().z + Random::Float(-40, 40))); }},
        {"hard", [] { Hit(1, HurtType::HardHurt); }},
        {"spin", [] { Hit(1, HurtType::SpecialHurt); }},
        {"skill", [] { Plane().DoControlSkill(); }},
        {"kill", [] { Hit(kMaxInt); }},
    };
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        std::string story;
        for (int i = 0; i < 6; ++i) {
            const auto& [name, happen] = Random::Pick(events);
            // Zero frames lets two events fall together in one frame; the long waits let a
            // reaction run far or end.
            const int frames = Random::Pick(List<int>{0, 1, 2, 10, 40, 100});
            // Collects a line such as " left +10 kill +0", which the trace prints with a failure,
            // so that a random round can be played again by hand.
            story += fmt::format(" {} +{}", name, frames);
            happen();
            // Renewed at each event, so that the monsters do not kill the tank the plane is to
            // follow.
            Player::self->SetShieldBuff(100);
            RunFrames(frames);
        }
        SCOPED_TRACE(story);
        // Swaps in an empty list while looping over the old one, so each round ends with its
        // monsters dealt with and the next starts with none.
        for (const Ref<Enemy>& monster : std::exchange(monsters, {})) {
            monster->SetReceiveAttack(kMaxInt, kZero, false, HurtType::Red, 0, false);
        }
        RunSeconds(3);
        // Death ends only by Relife, so a killed plane is revived here before it can be expected
        // back in its place.
        if (Plane().isDead) {
            Plane().Relife();
        }
        RunSeconds(15);
        EXPECT_NEAR(Place().x, 0, 0.5f);
        EXPECT_NEAR(Place().y, Plane().GetFollowPos().y, 3);
        EXPECT_LT(Plane().HorizontalDistanceTo(Plane().GetFollowPos()), 3) << NameOf(Plane().curStateType);
        EXPECT_EQ(Plane().Owner().LocalScale().x < 0, Plane().IsToLeft());
        EXPECT_FALSE(Plane().isStandBy || Data::self->IsPlayerInSkill || Data::self->beBtnDisable);
    }
}

TEST_F(PlaneTest, EachKindOfHitHasItsReaction) {
    Start();
    EndFirstPlay();
    // Red and Stun cost health but leave the state alone; the other two change it at once, before
    // a frame has run.
    const std::pair<HurtType, State> reactions[] = {{HurtType::Red, State::Stand},
                                                    {HurtType::Stun, State::Stand},
                                                    {HurtType::HardHurt, State::Hurt},
                                                    {HurtType::SpecialHurt, State::SpecialHurt}};
    for (const auto& [type, state] : reactions) {
        const int before = Plane().curHp;
        Hit(10, type);
        EXPECT_EQ(Plane().curHp, before - 10);
        EXPECT_EQ(Plane().curStateType, state);
        RunTo(State::Stand, 2);
    }

    // In fly mode even a hit of type NON, with no reaction on the ground, leads to the mode's own
    // hurt state.
    Data::self->beFlyModel = true;
    Hit(10, HurtType::NON);
    EXPECT_EQ(Plane().curStateType, State::FlyShoot_Hurt);
}

TEST_F(PlaneTest, IsSparedOnTheFirstPlayInCutScenesAndWhileParked) {
    Start();
    Plane().maxHp = 100;
    // On the first play the hit of 1 brings 81 to 80, and the hit of 50 then takes nothing more.
    Plane().curHp = 81;
    Hit(1);
    Hit(50);
    EXPECT_EQ(Plane().curHp, 80);
    // From here on the first play no longer spares it, so each later hit that costs nothing is
    // down to the condition set just before it.
    EndFirstPlay();

    Data::self->BeBossComeCamera = true;
    Hit(50);
    Data::self->BeBossComeCamera = false;

    const Vec3 place = Place();
    Listed(Data::self->curGroundEnemyBionts, 25);
    // Set twice and cleared once: the setting is no counter, and a single false must end it.
    Plane().SetPlayerInSkill(true);
    Plane().SetPlayerInSkill(true);
    RunSeconds(1);
    Hit(50);
    EXPECT_FALSE(Plane().existShootBiont);
    Plane().SetPlayerInSkill(false);
    EXPECT_THAT(Place(), IsNear(place, 0.01f));

    for (const State state :
         {State::FlyShoot_In, State::FlyShoot_Ready, State::FlyShoot_Try, State::AccelerateReady, State::Accelerate}) {
        Plane().SetState(state);
        Hit(50);
    }
    EXPECT_EQ(Plane().curHp, 80);

    // Back in Stand, 80 falls to 30: the hit counts in full, and none of the spared ones was
    // stored up.
    Plane().SetState(State::Stand);
    Hit(50);
    EXPECT_EQ(Plane().curHp, 30);
}

TEST_F(PlaneTest, AShieldSwallowsWholeHitsUntilItBreaksOrRunsOut) {
    Start();
    // The arguments are seconds and strength. A hit of 30 on a strength of 5 breaks the shield,
    // but the 25 left over do not reach the plane, nor does the hard hit throw it into Hurt.
    Plane().SetShield(10, 5);
    Hit(30, HurtType::HardHurt);
    EXPECT_EQ(Plane().curHp, Plane().maxHp);
    EXPECT_EQ(Plane().curStateType, State::Stand);
    EXPECT_FALSE(Plane().shieldEffect->IsShown());

    // Two shields of a second each add up: the effect still shows at 1.8 and is over by 2.2. The
    // strength of 500 is far above the hit of 30, so only the time can have ended it.
    Plane().SetShield(1, 500);
    Plane().SetShield(1, 500);
    RunSeconds(1.8f);
    EXPECT_TRUE(Plane().shieldEffect->IsShown());
    RunSeconds(0.4f);
    Hit(30);
    EXPECT_EQ(Plane().curHp, Plane().maxHp - 30);
}

TEST_F(PlaneTest, TheMagnetPullsWhatIsInReachWhileItLasts) {
    struct Pickup : Component, IAttract {
        bool isPulled = false;

        void SetBeAttract() override { isPulled = true; }
        Vec3 GetPos() const override { return Owner().Position(); }
        void SetDouble(float /*speedAdd*/) override {}
    };
    const auto drop = [](float distance) {
        const Ref<Pickup> pickup = Object::Create("Pickup")->Add<Pickup>();
        pickup->Owner().SetPosition(Place() + kUp * distance);
        Data::self->AddToAttract(pickup);
        return pickup;
    };
    Start();
    // One unit inside the reach and one outside. The third pickup is well within reach, but
    // dropped after the magnet's one second is over.
    const Ref<Pickup> inReach = drop(Plane().attractR - 1);
    const Ref<Pickup> tooFar = drop(Plane().attractR + 1);
    Plane().SetAttract(1);
    RunSeconds(1.1f);
    const Ref<Pickup> tooLate = drop(1);
    RunSeconds(0.3f);
    EXPECT_TRUE(inReach->isPulled);
    EXPECT_FALSE(tooFar->isPulled);
    EXPECT_FALSE(tooLate->isPulled);
}

TEST_F(PlaneTest, OneThatWasLeftDestroyedStartsWithATenth) {
    Start();
    // Entry 0 belongs to the plane that Start takes by default. A tenth of 609 in whole numbers is
    // 60.
    Data::self->_saveFollowC[0] = {.Hp = 0, .MaxHp = 609};
    // Hiding and showing the plane makes it take its health from the saved entry again.
    Plane().Owner().Hide();
    Plane().Owner().Show();
    EXPECT_EQ(Plane().curHp, 60);
    EXPECT_EQ(Plane().maxHp, 609);
}

TEST_F(PlaneTest, DeathHoldsTheButtonsUntilItHasFallenAndOnlyRevivalEndsIt) {
    Start();
    EndFirstPlay();
    // Two lives, so that anything the first death or revival leaves behind shows in the second.
    for (int life = 0; life < 2; life++) {
        const Ref<Object> bar = Plane().MyHPTF;
        EXPECT_EQ(bar->Get<BiontHp>()->HpIma->sprite, bar->Get<BiontHp>()->HpSprite[BiontHp::kPlane]);
        Hit(Plane().curHp);
        // A dead plane must refuse this: only Relife may lead it out of Dead.
        Plane().SetState(State::Stand);
        RunSeconds(1);
        EXPECT_EQ(Plane().curStateType, State::Dead);
        EXPECT_TRUE(Data::self->beBtnDisable);
        EXPECT_FALSE(bar->IsShown());

        RunUntil([] { return !Data::self->beBtnDisable; }, 2);
        EXPECT_FALSE(Plane().bodies[0]->IsShown());

        Plane().Relife();
        EXPECT_FALSE(Plane().isDead);
        EXPECT_EQ(Plane().curHp, Plane().maxHp);
        EXPECT_TRUE(Plane().bodies[0]->IsShown());
        EXPECT_TRUE(Plane().MyHPTF->IsShown());
        RunTo(State::Stand);
        // Outlasts the protection that follows a revival; otherwise the killing blow of the second
        // life would be swallowed.
        RunSeconds(5);
    }
}

// Near the top of the screen the bar over the plane's head would leave it: it stays whole on the screen while the plane
// is in sight, and goes with a plane that has left the picture.
TEST_F(PlaneTest, ItsBarStaysWholeOnTheScreenWhileItIsInSight) {
    Start();
    const Camera& camera = *Camera::Main();
    const Vec2 screen = Screen::Size();
    const BiontHp& bar = *Plane().MyHPTF->Get<BiontHp>();
    for (const auto& [belowTheTop, isInSight] : {std::pair{10.0f, true}, {-60.0f, false}}) {
        SCOPED_TRACE(isInSight ? "in sight" : "out of sight");
        // The depth in z is kept and passed back, so the plane moves only up or down in the
        // picture.
        const Vec3 pixel = camera.WorldToScreenPoint(Place());
        Plane().Owner().SetPosition(camera.ScreenToWorldPoint(Vec3(pixel.x, screen.y - belowTheTop, pixel.z)));
        RunFrames(1);
        ASSERT_TRUE(bar.HpShowTF->IsShown());
        const Rect shown = *OnTheScreen::ShownPixels(bar.Owner());
        if (isInSight) {
            // In sight, the bar's upper edge must be on the screen; out of sight, even its lower
            // edge must be above it.
            EXPECT_LE(shown.max.y, screen.y);
        } else {
            EXPECT_GT(shown.min.y, screen.y);
        }
    }
}

TEST_F(PlaneTest, ADeadPlaneLeavesItsOldBarToWhoeverHasTakenIt) {
    Start();
    EndFirstPlay();
    const Ref<Object> bar = Plane().MyHPTF;
    Hit(kMaxInt);
    // Stands for another actor that has taken the bar since the death. Hiding the dead plane must
    // not hide a bar it no longer holds.
    bar->Show();
    Plane().Owner().Hide();
    EXPECT_TRUE(bar->IsShown());
}

TEST_F(PlaneTest, RevivalProtectsItForFiveSeconds) {
    Start();
    KillAndRevive();
    // The protection runs from the Relife at the end of KillAndRevive: a hit at 4.9 seconds costs
    // nothing, one at 5.1 costs its 10.
    RunSeconds(4.9f);
    Hit(10);
    EXPECT_EQ(Plane().curHp, Plane().maxHp);
    RunSeconds(0.2f);
    Hit(10);
    EXPECT_EQ(Plane().curHp, Plane().maxHp - 10);
}

TEST_F(PlaneTest, AfterARevivalOnTheGroundItsFrameWorkGoesOn) {
    Start();
    KillAndRevive();
    EXPECT_EQ(Plane().curStateType, State::SpecialStand);
    Data::self->beFlyModel = true;
    RunFrames(1);
    // The body centre is worked out anew each frame, so it matches the plane's place only if that
    // work has gone on after the revival.
    EXPECT_THAT(Plane().bodyCenterV3, IsNear(Place()));

    // In the sky it flies in first.
    Plane().Relife();
    // beFlyModel is still set from above, so this second Relife takes the way in through the sky,
    // with the plane on standby until it has arrived.
    EXPECT_EQ(Plane().curStateType, State::FlyShoot_In);
    EXPECT_TRUE(Plane().isStandBy);
}

TEST_F(PlaneTest, TheSkillStartsWhereItsPlaneWantsItAndFacesAsTheTankDoes) {
    Start();
    // A bare marker takes the place of the skill's effect, so that the position and direction of
    // the copy can be read.
    Plane().skillEffect = Spawn(R"({"name": "Mark", "active": false})");
    const ViewCorners view = CameraMgr::self->getCornersPos();
    const Vec3 middle = (view[0] + view[3]) * 0.5f;
    // Plane 0 starts its skill at the tank. Plane 2 starts 10 inside the view's edge behind it:
    // the low z end when facing right, the high one when facing left. Plane 4 keeps the tank's
    // place but takes the middle of the view along z.
    const std::tuple<int, bool, Vec3> cases[] = {
        {0, true, TankPlace()},
        {2, true, {view[0].x, middle.y, view[0].z + 10}},
        {2, false, {view[0].x, middle.y, view[1].z - 10}},
        {4, false, WithZ(TankPlace(), middle.z)},
    };
    for (const auto& [id, isLookRight, place] : cases) {
        Plane().id = id;
        Player::self->isLookRight = isLookRight;
        Plane().DoControlSkill();
        const Ref<Object> mark = World::Find("Mark(Clone)0");
        EXPECT_THAT(mark->Position(), IsNear(place));
        EXPECT_THAT(mark->Forward(), IsNear(isLookRight ? kForward : -kForward));
        mark->Hide();
    }

    EXPECT_TRUE(Data::self->IsPlayerInSkill);
    // Destroyed in mid-skill, when the flag is still set: the flag must be cleared all the same.
    Plane().Owner().Destroy();
    RunSeconds(1);
    EXPECT_FALSE(Data::self->IsPlayerInSkill) << "also when the plane is gone";
}

TEST_F(PlaneTest, GetsReadyForADashAtTheFlyModesPoint) {
    Start();
    // The mode's own object is its target point, so moving it moves the place the plane has to
    // reach.
    const Ref<Object> mode = Spawn(R"({"FlyShootModel": {"targetPos": "."}})");
    FlyShootModel::self = mode->Get<FlyShootModel>();
    mode->SetPosition(Place() + kForward * 20.0f);
    Plane().SetState(State::AccelerateReady);
    RunTo(State::Accelerate, 2);
    EXPECT_THAT(Place(), IsNear(mode->Position(), 1));
    EXPECT_TRUE(Plane().accelerateEffect->IsShown());
    EXPECT_EQ(Plane().tolk->curStateType, PlaneTolk::StateType::Rush);
}

TEST_F(PlaneTest, TheAnimatorHasAStateForEachValue) {
    Start();
    FlyShootModel::self = Spawn(R"({"FlyShootModel": {"targetPos": "."}})")->Get<FlyShootModel>();
    // The animator is driven by the plain number of the state, so the order of StateEnum is part
    // of the contract: a value moved or inserted without the animator would play another state's
    // animation.
    for (int value = 1; value <= static_cast<int>(State::ToSky); value++) {
        Plane().myAnimator->SetInteger("StateI", value);
        // A step of no length makes the transition happen without playing any time.
        Plane().myAnimator->Step(0);
        EXPECT_EQ(Plane().myAnimator->CurrentState().name, NameOf(static_cast<State>(value)));
    }
}

class EveryPlaneTest : public PlaneTest, public testing::WithParamInterface<int> {};

// The second round faces the other way, with the pooled shots and effects of the first.
TEST_P(EveryPlaneTest, HurtsAMonsterWithItsGunItsMissileAndItsSkill) {
    Start(GetParam());
    ASSERT_EQ(Plane().id, GetParam());
    EXPECT_EQ(Plane().tolk->curStateType, PlaneTolk::StateType::Idle);

    for (const bool isRight : {true, false}) {
        SCOPED_TRACE(isRight ? "facing right" : "facing left");
        Drive(isRight, 0.3f);
        const Ref<Enemy> monster = Dummy(TankPlace().z + (isRight ? 22 : -22));
        // Returns the damage since the last call and refills the monster, so each weapon is
        // measured alone. With 99970 left of 100000 it returns 30.
        const auto takeDamage = [&] { return kDummyHp - std::exchange(monster->curHp, kDummyHp); };

        RunTo(State::Attack);
        // Holds off the next attack, so the damage read after two seconds comes from this one
        // alone.
        Plane().perShootTime = 100;
        RunSeconds(2);
        const int gunDamage = takeDamage();
        EXPECT_GE(gunDamage, 3 * Plane().GetDamage());
        // A remainder would mean that something other than whole gun shots had hit.
        EXPECT_EQ(gunDamage % Plane().GetDamage(), 0);

        Plane().followCskill->Show();
        RunSeconds(2);
        EXPECT_GT(takeDamage(), Plane().GetDamage());

        Plane().DoControlSkill();
        RunSeconds(4);
        EXPECT_GT(takeDamage(), 2 * gunDamage);

        Pool::SetRecycleOrDestroy(monster->Owner());
        monster->isDead = true;
        // Lets the second round attack at once in spite of the rest of 100 set above, while the
        // missile is put out of reach so that it cannot mix with the gun's damage.
        Plane().attackTm = 0;
        Plane().ShootNumToMissile = kMaxInt;
    }
}

// Range leaves out its end, so the indices run from 0 to MaxFollowC - 1.
INSTANTIATE_TEST_SUITE_P(ByIndex, EveryPlaneTest, testing::Range(0, Data::MaxFollowC));

}  // namespace

// Each plane's bar stands just over its pilot and whatever else rises highest on it, as a tank's over its rider: the
// planes differ in size and shape, and one height for all left it far above the small ones and in the wings of others.
TEST_F(PlaneTest, EachPlanesBarStandsJustOverTheTopOfItsModel) {
    for (int id = 0; id < Data::MaxFollowC; ++id) {
        SCOPED_TRACE("plane " + std::to_string(id));
        Start(id);
        float closest = 0;
        ClosestOfThePlanesBarOverIt(closest);
        // Above zero the bar clears the model; the limit below keeps it close, within 18 pixels on
        // a screen 1080 high.
        EXPECT_GT(closest, 0);
        EXPECT_LT(closest, Screen::Size().y / 60);
    }
}

// As it hovers, each plane bobs, and its bar with it: a bar that kept still stood far over the plane at the bottom of
// each bob. The pilot rides the bob whole; the tilt that comes with it moves his seat by two pixels or so.
TEST_F(PlaneTest, EachPlanesBarBobsWithIt) {
    constexpr float kSeconds = 2.5f;
    for (int id = 0; id < Data::MaxFollowC; ++id) {
        SCOPED_TRACE("plane " + std::to_string(id));
        Start(id);
        RunTo(State::Stand);
        const Ref<Object> pilot = Plane().Owner().Find("Rig/Craft/Body/Facing/Seat/Pilot");
        ASSERT_TRUE(pilot);
        float lowest = kInfinity;
        float highest = -kInfinity;
        float closest = kInfinity;
        float farthest = -kInfinity;
        for (float waited = 0; waited < kSeconds; waited += kFrame) {
            RunFrames(1);
            const float seat = Camera::Main()->WorldToScreenPoint(pilot->Position()).y;
            // The gap in pixels from the pilot's seat up to the bar's lower edge. It is this gap,
            // not the bar's height on the screen, that has to stay steady.
            const float over = OnTheScreen::ShownPixels(*Plane().MyHPTF)->min.y - seat;
            lowest = std::min(lowest, seat);
            highest = std::max(highest, seat);
            closest = std::min(closest, over);
            farthest = std::max(farthest, over);
        }
        // Shows that there was a bob to follow, for a plane at rest would pass the next check by
        // itself. On a screen 1080 high the seat must travel more than 10.8 pixels while the gap
        // changes by less than 5.4.
        EXPECT_GT(highest - lowest, Screen::Size().y / 100) << "it bobs";
        EXPECT_LT(farthest - closest, Screen::Size().y / 200);
    }
}

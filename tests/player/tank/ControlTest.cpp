#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/base/Tool.h"
#include "framework/ui/UiMgr.h"
#include "player/tank/Joystick.h"
#include "tests/player/tank/TankTest.h"
#include "world/camera/CameraMgr.h"

namespace {

class TankControl : public TankTest {
protected:
    /// An actor 2 wide, that far ahead of where the tank starts.
    Ref<Biont> Add(List<Ref<Biont>>& list, float ahead, float height = 0) {
        const Ref<Biont> biont = Spawn(R"({"Biont": {"myTFWidth": 2}})")->Get<Biont>();
        biont->bodyCenterV3 = {0, height, kStartZ + ahead};
        biont->Owner().SetPosition(biont->bodyCenterV3);
        list.Add(biont);
        return biont;
    }

    Ref<Biont> Target() {
        RunFrames(1);
        return Player::self->AutoAttackEnemy;
    }
};

/// A boss up in a leap, which stands in no one's way.
class LeapingBoss : public Biont {
public:
    bool IsInTheWay() const override { return false; }
};

}  // namespace

TEST_F(TankControl, RunsWalksWhileFiringAndBacksUp) {
    Player& tank = Arrive();
    Hold(Key::D, 1);
    EXPECT_NEAR(Z(), kStartZ + tank.RunSpeed, 1);
    Hold(Key::A, 1);
    EXPECT_NEAR(Z(), kStartZ, 1);
    EXPECT_TRUE(tank.isLookRight);
    Input::InjectKey(Key::J, true);
    Hold(Key::D, 1);
    EXPECT_NEAR(Z(), kStartZ + tank.WalkSpeed, 1.5f);
}

TEST_F(TankControl, TurnsRoundInALockedFight) {
    Player& tank = Arrive();
    StartFight(EnemyCreatType::Lock);
    Hold(Key::A, 0.5f);
    EXPECT_FALSE(tank.isLookRight);
    EXPECT_EQ(tank.MyTFBody->LocalScale().x, -1);
    EXPECT_NEAR(Z(), kStartZ - tank.RunSpeed / 2, 1);
}

TEST_F(TankControl, DoorsStopDrivingAndKnockBack) {
    Player& tank = Arrive();
    CameraMgr::self->SetDoor(false, {0, 0, kStartZ - 12}, {0, 0, kStartZ + 12});
    const float room = 12 - tank.myTFWidth;
    Hold(Key::D, 1);
    EXPECT_NEAR(Z(), kStartZ + room, 0.6f);
    Hold(Key::A, 1);
    EXPECT_NEAR(Z(), kStartZ - room, 0.6f);
    Hold(Key::D, 0.2f);
    Hit(HurtType::FlyAway);
    RunSeconds(1);
    EXPECT_NEAR(Z(), kStartZ - room, 0.6f);
}

// A boss takes its zone's fences away as it comes; the tank, which drives through the monsters of a locked fight,
// would then leave the picture. The camera stops just short of its door, and the view's edge holds the tank, whole.
TEST_F(TankControl, InALockedFightItDrivesThroughEnemiesUpToTheViewsEdge) {
    Player& tank = Arrive();
    StartFight(EnemyCreatType::Lock);
    CameraMgr::self->SetDoor(false, {0, 0, kStartZ - 30}, {0, 0, kStartZ + 60});
    Add(Data::self->curGroundEnemyBionts, 10);
    Hold(Key::D, 6);
    ASSERT_TRUE(CameraMgr::self->isLockScene);
    const float front = Z() + tank.myTFWidth;
    const float edge = CameraMgr::self->ViewEndZ();
    EXPECT_LT(front, edge - 1.5f);
    EXPECT_GT(front, edge - 3);
}

// Held forward at a locked fight's far fence with only monsters behind, the tank turns round to them and stands. Once
// the key is let go that is over: moved off the fence, it drives on at the next press.
TEST_F(TankControl, TheTurnAtTheFenceLastsOnlyAsLongAsTheKeyIsHeld) {
    Player& tank = Arrive();
    StartFight(EnemyCreatType::Lock);
    CameraMgr::self->SetDoor(false, {0, 0, kStartZ - 30}, {0, 0, kStartZ + 12});
    Add(Data::self->curGroundEnemyBionts, -6);
    Hold(Key::D, 2);
    ASSERT_FALSE(tank.isLookRight) << "held at the fence, it faces what is behind";
    Tool::SetPositionZ(tank.Owner(), kStartZ);
    RunFrames(2);
    const float offTheFence = Z();
    Hold(Key::D, 0.3f);
    EXPECT_TRUE(tank.isLookRight);
    EXPECT_GT(Z(), offTheFence + 1);
}

// Turned round at the view's edge to what came up behind, the tank held forward faces the next monster that comes in
// ahead of it, which the edge keeps it from driving through: it stood for good with its back to it.
TEST_F(TankControl, TurnedRoundAtTheViewsEdgeItFacesWhatComesInAhead) {
    Player& tank = Arrive();
    StartFight(EnemyCreatType::Lock);
    CameraMgr::self->SetDoor(false, {0, 0, kStartZ - 30}, {0, 0, kStartZ + 60});
    List<Ref<Biont>>& monsters = Data::self->curGroundEnemyBionts;
    Input::InjectKey(Key::D, true);
    RunSeconds(6);
    const float atTheEdge = Z() - kStartZ;
    const Ref<Biont> behind = Add(monsters, atTheEdge - 6);
    RunSeconds(0.5f);
    ASSERT_FALSE(tank.isLookRight) << "it faces what came up behind";
    behind->isDead = true;
    Add(monsters, atTheEdge + 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(tank.isLookRight);
    EXPECT_NEAR(Z() - kStartZ, atTheEdge, 0.1f) << "and stands";
}

// A boss near the view's edge would else take the tank into its body, under the buttons at the edge: its front stops
// the tank, as long as it stands, while the monsters of the fight are still driven through.
TEST_F(TankControl, InALockedFightALivingBossAheadStopsTheTankAtItsFront) {
    Player& tank = Arrive();
    StartFight(EnemyCreatType::Lock);
    CameraMgr::self->SetDoor(false, {0, 0, kStartZ - 30}, {0, 0, kStartZ + 60});
    Add(Data::self->curGroundEnemyBionts, 8);
    const Ref<Biont> boss = Add(Data::self->curGroundEnemyBionts, 16);
    boss->isBoss = true;
    Hold(Key::D, 3);
    EXPECT_NEAR(Z(), kStartZ + 16 - tank.myTFWidth - 2, 0.6f);
    boss->isDead = true;
    Hold(Key::D, 1);
    EXPECT_GT(Z(), kStartZ + 18);
}

// On the open road the nearest enemy ahead stops the tank. A boss ahead stops it too when something else is nearer, as
// a monster that has fallen before him is, else the tank drove on into him and stood hidden in his body.
TEST_F(TankControl, OnTheOpenRoadALivingBossAheadStopsTheTankWhateverIsNearer) {
    Player& tank = Arrive();
    StartFight(EnemyCreatType::Freedom);
    Add(Data::self->curGroundEnemyBionts, 13)->isDead = true;
    const Ref<Biont> boss = Add(Data::self->curGroundEnemyBionts, 16);
    boss->isBoss = true;
    Hold(Key::D, 2);
    EXPECT_NEAR(Z(), kStartZ + 16 - tank.myTFWidth - 2, 0.6f);
    boss->isDead = true;
    Hold(Key::D, 1);
    EXPECT_GT(Z(), kStartZ + 18);
}

// The tank drives on under a boss in the air, as out from under the mark of a leap, in either kind of fight.
TEST_F(TankControl, ABossUpInTheAirStopsTheTankNowhere) {
    Player& tank = Arrive();
    for (const EnemyCreatType fight : {EnemyCreatType::Freedom, EnemyCreatType::Lock}) {
        Tool::SetPositionZ(tank.Owner(), kStartZ);
        StartFight(fight);
        CameraMgr::self->SetDoor(false, {0, 0, kStartZ - 30}, {0, 0, kStartZ + 60});
        const Ref<Biont> boss = Spawn("{}")->Add<LeapingBoss>();
        boss->myTFWidth = 2;
        boss->bodyCenterV3 = {0, 0, kStartZ + 16};
        boss->Owner().SetPosition(boss->bodyCenterV3);
        boss->isBoss = true;
        Data::self->curGroundEnemyBionts.Add(boss);
        Hold(Key::D, 1.5f);
        EXPECT_GT(Z(), kStartZ + 18) << static_cast<int>(fight);
        boss->Owner().Destroy();
        Data::self->curGroundEnemyBionts.Remove(boss);
    }
}

// Round a corner the road runs along -x: a boss stops the tank where it stands ahead along it, not where it is only
// ahead along z.
TEST_F(TankControl, OnATurnedRoadABossStopsTheTankWhereItStandsAheadAlongTheRoad) {
    Player& tank = Arrive();
    StartFight(EnemyCreatType::Lock);
    CameraMgr::self->SetDoor(false, {0, 0, kStartZ - 30}, {0, 0, kStartZ + 60});
    Data::self->isPlayerTrunX = true;
    tank.isMoveRight = true;
    const float near = tank.myTFWidth + 1;
    struct Case {
        const char* where;
        Vec3 offset;
        bool stops;
    };
    for (const Case& test :
         {Case{"ahead along the road", {-near, 0, 0}, true}, Case{"behind along the road", {near, 0, 0}, false},
          Case{"off the road, ahead only along z", {near * 4, 0, near}, false}}) {
        SCOPED_TRACE(test.where);
        const Ref<Biont> boss = Add(Data::self->curGroundEnemyBionts, 0);
        boss->isBoss = true;
        boss->bodyCenterV3 = tank.bodyCenterV3 + test.offset;
        EXPECT_EQ(tank.CheckCanMove(), !test.stops);
        Data::self->curGroundEnemyBionts.Remove(boss);
    }
}

TEST_F(TankControl, AnEnemyBlocksTheRoadUntilItHasFallen) {
    Player& tank = Arrive();
    StartFight(EnemyCreatType::Freedom);
    const Ref<Biont> enemy = Add(Data::self->curGroundEnemyBionts, 15);
    enemy->isNeedLevitate = true;
    for (const bool isDead : {false, true}) {
        enemy->isDead = isDead;
        Hold(Key::D, 1);
        EXPECT_NEAR(Z(), kStartZ + 15 - tank.myTFWidth - 2, 0.6f);
    }
    enemy->isNeedLevitate = false;
    Hold(Key::D, 1);
    EXPECT_GT(Z(), kStartZ + 20);
}

TEST_F(TankControl, AimsAtEnemiesThenSceneryThenCages) {
    Arrive();
    StartFight(EnemyCreatType::Lock);
    Data& data = *Data::self;
    Add(data.curGroundEnemyBionts, -5);
    Add(data.curGroundEnemyBionts, 150);
    Add(data.curGroundEnemyBionts, 8)->BeInvincible = true;
    const Ref<Biont> cage = Add(data.curCages, 6);
    EXPECT_FALSE(Target());
    ChapterMgr::self->chaptersCtrl[data.selectChapterI].chapterType = ChapterTargetType::SmashCage;
    EXPECT_EQ(Target(), cage);
    const Ref<Biont> sceneryBehind = Add(data.curDestroyObj, -10);
    EXPECT_EQ(Target(), sceneryBehind);
    const Ref<Biont> first = Add(data.curGroundEnemyBionts, 40);
    Add(data.curGroundEnemyBionts, 40);
    EXPECT_EQ(Target(), first);
    const Ref<Biont> flier = Add(data.curSkyEnemyBionts, 20, 20);
    EXPECT_EQ(Target(), flier);
}

TEST_F(TankControl, TheGunFollowsItsTargetEitherWayAndLetsGoOfTheDead) {
    Player& tank = Arrive();
    StartFight(EnemyCreatType::Lock);
    tank.SetControlAttack(true);
    for (const bool isRight : {true, false}) {
        tank.SetRotation(isRight);
        const Ref<Biont> flier = Add(Data::self->curSkyEnemyBionts, isRight ? 18 : -18, 20);
        RunSeconds(1);
        EXPECT_LT(Angle(tank.GunTF->Forward(), flier->bodyCenterV3 - tank.GunTF->Position()), 5);
        flier->isDead = true;
        RunSeconds(1);
        EXPECT_LT(Angle(tank.GunTF->Forward(), tank.Owner().Forward()), 5);
    }
}

TEST_F(TankControl, RidesAPlatform) {
    Player& tank = Arrive();
    const Ref<Object> platform = Spawn("{}");
    tank.SetAboutPlane(true, platform);
    platform->MoveBy(kUp * 5.0f);
    RunSeconds(1);
    EXPECT_NEAR(tank.Owner().Position().y, 5, 0.1f);
    tank.SetAboutPlane(false, platform);
    RunSeconds(1);
    EXPECT_NEAR(tank.Owner().Position().y, 0, 0.1f);
}

TEST_F(TankControl, AHitIsDrawnOnTheBody) {
    Player& tank = Arrive();
    EXPECT_THAT(tank.GetDamagePosition({3, 500, 0}), IsNear({3, 13, kStartZ - 4}, 0.1f));
}

TEST_F(TankControl, TheStickFollowsTheFingerOnAnyScreen) {
    Joystick& stick = *Spawn(R"({"base": "hud/joystick"})", UiMgr::self->uiCanvas)->Get<Joystick>();
    const auto knob = [&] { return Vec3(stick.joystickCenter->AnchoredPosition(), 0); };
    for (const int width : {1920, 2520}) {
        Screen::SetMode({width, 1080});
        RunFrames(2);
        const Vec2 centre = stick.joystickRect->AnchoredPosition() * 2.0f;
        Input::InjectPress(centre + Vec2(40, 0));
        RunFrames(2);
        EXPECT_THAT(knob(), IsNear({20, 0, 0}, 0.01f));
        EXPECT_TRUE(stick.isClick && stick.IsRight() && stick.rightFlag->Child(1)->IsShown());
        Input::InjectMove(centre + Vec2(-150, 200));
        RunFrames(2);
        EXPECT_THAT(knob(), IsNear({-42, 56, 0}, 0.01f));
        EXPECT_TRUE(!stick.IsRight() && stick.leftFlag->Child(1)->IsShown());
        Input::InjectRelease();
        RunFrames(2);
        EXPECT_THAT(knob(), IsNear(kZero));
        EXPECT_FALSE(stick.isClick || stick.leftFlag->Child(1)->IsShown());
    }
}

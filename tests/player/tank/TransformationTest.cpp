/*
 * Takes two-form roles from car to robot and back, and checks what carries over: hit points,
 * heading, camera target, platform and control. The role is built from JSON keys, and its id is
 * made the current player index before it is spawned. A test then starts the change by charging,
 * by the button's method or by key 9, and lets game time run until it is over. After a change
 * Player::self can be another object, so the tests read it again for the new form and keep an
 * earlier reference for the old one.
 */
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"
#include "framework/widgets/PanelShowTips.h"
#include "player/BiontHp.h"
#include "state/items/ItemID.h"
#include "tests/player/tank/TankTest.h"
#include "world/camera/CameraMgr.h"

namespace {

class TankTransformation : public TankTest {
protected:
    // Setting curPlayerI is a side effect the tests count on: the global index must match the id
    // in the keys by the time the role is spawned. The keys come without outer braces, as Place
    // adds those, so a caller may append more keys. Doubled braces are fmt escapes; the single
    // pair takes the id.
    static std::string TwoForms(int id) {
        Data::self->curPlayerI = id;
        return fmt::format(R"("base": "tanks/bases/two_forms", "with": {{"id": {}, "charge": 3,
            "car": {{"skill2": "tanks/bases/nothing"}},
            "robot": {{"skill": "test_skill", "special": "tanks/bases/nothing"}}}})",
                           id);
    }

    // What Arrive returns is the car. The change needs time, so the robot is read from
    // Player::self after the wait.
    Player& ArriveAsRobot(int id) {
        Arrive(TwoForms(id)).SetTransformRobot(true);
        RunSeconds(1.5f);
        return *Player::self;
    }

    static void Charge() {
        for (int i = 0; i < Player::self->MaxTransformCD; ++i) {
            Player::self->SetAddAnger();
        }
    }
};

}  // namespace

TEST_F(TankTransformation, AChargedCarHandsOverToItsRobot) {
    // The step has an aniTime of 0.5, and the two waits of 0.3 s fall on either side of it: Wing
    // is still hidden at 0.3 s and shown at 0.6 s. The Move request between them must leave the
    // state at Transform.
    Player& car = Arrive(TwoForms(3) + R"(, "edit": {"Car": {"Player": {"TransformRobotAni": "Steps"}, "children": [
        {"name": "Wing", "active": false},
        {"name": "Steps", "CarTransformRobotAni": [{"objTF": ["Wing"], "aniTime": 0.5}]}]}})");
    Hit(HurtType::NON, 77);
    car.SetRotation(false);
    Charge();
    RunSeconds(0.3f);
    EXPECT_FALSE(car.Owner().Find("Wing")->IsShown());
    car.SetState(State::Move);
    RunSeconds(0.3f);
    EXPECT_EQ(car.curStateType, State::Transform);
    EXPECT_TRUE(car.Owner().Find("Wing")->IsShown());
    RunSeconds(1);

    const Player& robot = *Player::self;
    ASSERT_TRUE(robot.BeTransformRobot);
    EXPECT_FALSE(car.Owner().IsShown() || robot.IsDisControl || robot.isLookRight);
    // The damage carries over, not just a fresh bar: 77 taken as a car is 77 missing from the
    // robot's maximum.
    EXPECT_EQ(robot.curHp, robot.maxHp - 77);
    EXPECT_NEAR(Z(), kStartZ, 0.01f);
    EXPECT_EQ(CameraMgr::self->lookTarget, &robot.Owner());
    EXPECT_EQ(robot.MyHPTF->Get<BiontHp>()->WorldBiont, Player::self);
}

TEST_F(TankTransformation, TheDragonChangesAtTheButtonOnlyAndComesBackWhole) {
    Player& car = Arrive(TwoForms(4));
    Charge();
    RunSeconds(2);
    ASSERT_EQ(Player::self, &car);
    car.SetRotation(false);
    // Two round trips. The second call comes in the same frame as the first and must be refused,
    // as a change is already under way. The left heading, set once before the loop, has to outlast
    // all four changes, hence the scale of -1 in each pass.
    for (const bool isRobot : {true, false, true, false}) {
        EXPECT_TRUE(Player::self->TransfromDragonGod());
        EXPECT_FALSE(Player::self->TransfromDragonGod());
        RunSeconds(1.5f);
        const Player& form = *Player::self;
        EXPECT_EQ(form.BeTransformRobot, isRobot);
        EXPECT_EQ(form.curStateType, State::Move);
        EXPECT_EQ(form.MyTFBody->LocalScale().x, -1);
        EXPECT_TRUE(form.shadowTF->IsShown() && form.MyHPTF->IsShown());
    }
}

TEST_F(TankTransformation, ATrialDragonFinishesItsDriveInAndChangesOnce) {
    // Place instead of Arrive: IsShiYong has to be set before the role has driven in.
    Place(TwoForms(4));
    Player::self->IsShiYong = true;
    RunSeconds(3.5f);
    ASSERT_TRUE(Player::self->BeTransformRobot);
    EXPECT_EQ(Player::self->curHp, Data::self->PlayerPropertys[4].BaseHp);
    EXPECT_TRUE(CameraMgr::self->isCanMove);
    Player::self->TransfromDragonGod();
    // Long enough for a second change to show up if the trial started one by itself; the role must
    // still be a car.
    RunSeconds(3);
    EXPECT_FALSE(Player::self->BeTransformRobot);
}

TEST_F(TankTransformation, TheRacerMergesWithItsPlaneInAMovie) {
    Arrive(TwoForms(5));
    const Ref<Object> plane = Spawn(R"({"base": "planes/plane6", "at": [0, 0, 200]})");
    RunFrames(2);
    Charge();
    RunFrames(1);
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    // The hit lands while the movie has time paused, and even the largest damage must not kill.
    Hit(HurtType::Red, kMaxInt);
    EXPECT_FALSE(Player::self->isDead);
    RunSeconds(0.5f);
    ASSERT_TRUE(Player::self->BeTransformRobot);
    // The Ref turns false once its object is destroyed, so this shows that the merge has used up
    // the plane.
    EXPECT_FALSE(plane);
    EXPECT_FALSE(TimeScale::GetCurIsPause() || Player::self->IsDisControl);
    EXPECT_FALSE(Player::self->TransfromDragonGod());
    EXPECT_THAT(UiMgr::self->panelShowTips->words, testing::Contains("当前已是合体机甲"));
}

TEST_F(TankTransformation, AMergeWithAFallingPlaneGivesTheButtonsBack) {
    Arrive(TwoForms(5));
    const Ref<Object> plane = Spawn(R"({"base": "planes/plane6", "at": [0, 0, 200]})");
    RunFrames(2);
    plane->Get<Biont>()->SetReceiveAttack(kMaxInt, kZero, false, HurtType::Red, 0, false);
    // Proves that the shot-down plane has switched the buttons off; otherwise the last check could
    // pass without the merge doing anything.
    ASSERT_TRUE(Data::self->beBtnDisable);
    Charge();
    RunSeconds(0.5f);
    ASSERT_FALSE(plane);
    EXPECT_FALSE(Data::self->beBtnDisable);
}

TEST_F(TankTransformation, TheButtonIsRefusedFromTheFirstFrameOfASpecialAttack) {
    Player& robot = ArriveAsRobot(4);
    robot.SetState(State::SpecialAttack);
    // No frame runs between the state change and this call, so the refusal can't depend on an
    // update.
    EXPECT_FALSE(robot.TransfromDragonGod());
    RunSeconds(3);
    EXPECT_FALSE(Player::self->IsDisControl);
}

TEST_F(TankTransformation, TheNewFormKeepsThePlatformAndTheHeading) {
    Player& car = Arrive(TwoForms(4));
    const Ref<Object> platform = Spawn("{}");
    car.Owner().SetEulerAngles({0, -90, 0});
    car.SetAboutPlane(true, platform);
    // The first pass changes to the robot and the second back to the car. The platform rises by 5
    // in each, so a form that had lost its platform would miss 5 or 10.
    for (const float height : {5.0f, 10.0f}) {
        ASSERT_TRUE(Player::self->TransfromDragonGod());
        RunSeconds(1.5f);
        platform->MoveBy(kUp * 5.0f);
        RunSeconds(1);
        EXPECT_NEAR(Player::self->Owner().Position().y, height, 0.1f);
        EXPECT_THAT(Player::self->Owner().Forward(), IsNear(-kRight));
    }
    // After two changes the car is the current form again, so it is the one to leave. A count of
    // zero means that neither form is still attached.
    car.SetAboutPlane(false, platform);
    EXPECT_EQ(platform->ChildCount(), 0);
}

TEST_F(TankTransformation, APlainTanksButtonOffersTheMechUnlessItIsOwned) {
    Player& tank = Arrive();
    EXPECT_FALSE(tank.TransfromDragonGod());
    EXPECT_TRUE(UiMgr::self->IsPanelOpen("PanelTransformVideo"));
    RunFrames(3);
    // With both items owned the call is still refused, but the player gets a tip in place of the
    // video panel.
    SetItemCount(static_cast<int>(ItemEnum::迅铠赛车), 1);
    SetItemCount(static_cast<int>(ItemEnum::迅铠飞机), 1);
    EXPECT_FALSE(tank.TransfromDragonGod());
    EXPECT_THAT(UiMgr::self->panelShowTips->words, testing::Contains("您已购买了迅铠合体机甲"));
}

TEST_F(TankTransformation, KeyNineNeedsARobotThatCanChangeNow) {
    Player& robot = ArriveAsRobot(3);
    Tap(Key::Space);
    Tap(Key::Digit9);
    EXPECT_FALSE(robot.IsDisControl);
    RunSeconds(1.5f);
    // The stun lasts Hit's default of 1 s, so the key is refused now and works after the wait of
    // 1.5 s.
    Hit(HurtType::Stun);
    Tap(Key::Digit9);
    EXPECT_EQ(robot.curStateType, State::Stun);
    RunSeconds(1.5f);
    Tap(Key::Digit9);
    RunSeconds(1.5f);
    EXPECT_FALSE(Player::self->BeTransformRobot || Player::self->IsDisControl);
}

TEST_F(TankTransformation, TheRobotFiresOnTheMoveAndThroughItsSpecialAttack) {
    Player& robot = ArriveAsRobot(3);
    // J stays down to the end, as Hold and Tap release only their own key. That is why the robot
    // is back in Attack once the special attack is over.
    Input::InjectKey(Key::J, true);
    for (const auto& [key, clip] : {std::pair(Key::D, "MoveAttackForward"), std::pair(Key::A, "MoveAttackBack")}) {
        Hold(key, 0.3f);
        EXPECT_EQ(robot.curAnimatorStateInfo.name, clip);
        EXPECT_TRUE(robot.NormalAttackTF->IsShown());
    }
    Tap(Key::Space);
    EXPECT_TRUE(robot.NormalAttackTF->IsShown());
    RunSeconds(1.5f);
    EXPECT_EQ(robot.curStateType, State::Attack);
}

TEST_F(TankTransformation, TheRobotsGunAimsOnlyWhileItFires) {
    Player& robot = ArriveAsRobot(3);
    const Ref<Biont> flier = Spawn(R"({"Biont": {}, "at": [0, 25, 220]})")->Get<Biont>();
    flier->bodyCenterV3 = flier->Owner().Position();
    robot.AutoAttackEnemy = flier;
    for (const bool isFiring : {true, false}) {
        robot.SetControlAttack(isFiring);
        RunSeconds(1.5f);
        // The gun turns only in the plane of the road, so the sideways part of the aim is dropped
        // before the angle is taken.
        const Vec3 aim = isFiring ? WithX(flier->bodyCenterV3 - robot.GunTF->Position(), 0) : kForward;
        EXPECT_LT(Angle(robot.GunTF->Forward(), aim), 3);
    }
}

TEST_F(TankTransformation, TheRobotPicksItsSkillByTheFightAndPosesWhenIdle) {
    Player& robot = ArriveAsRobot(3);
    // The same call picks slot 1 outside a fight and slot 0 in one; StartFight at the end of the
    // first pass makes the switch.
    for (const int skill : {1, 0}) {
        EXPECT_TRUE(robot.SetControlSkill(0));
        RunSeconds(1.4f);
        EXPECT_TRUE(robot.MySkill[skill].SkillTF->IsShown());
        RunSeconds(1.5f);
        EXPECT_FALSE(Data::self->beBtnDisable);
        StartFight(EnemyCreatType::Lock);
    }
    RunSeconds(5.8f);
    EXPECT_EQ(robot.curStateType, State::SpecialPose);
}

/*
 * Puts the garage, its two carports and the role models through simulated seconds, then checks
 * camera angles, positions, animator states and which figures are shown. The fixture's constructor
 * copies the garage template, and the tests then reach the panel through its static self pointer.
 * Tests that follow a tank's entrance open the tank hub first and present the role after it, so
 * their clock starts there. The seconds run within a test add up, and many expectations hold just
 * at the moment they are read.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "menus/garage/PanelCarport.h"
#include "menus/garage/RoleOnShow.h"
#include "menus/garage/ShowPlanes.h"
#include "menus/garage/ShowTanks.h"
#include "menus/garage/UICamera.h"
#include "menus/garage/models/TolkUI.h"
#include "menus/garage/models/UiRole.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "tests/game_support/GameTest.h"

namespace {

constexpr int kAduo = 3;

class GarageTest : public GameTest {
protected:
    GarageTest() { Templates::Get("garage/PanelCarport").Copy(); }

    static PanelCarport& Garage() { return *PanelCarport::self; }
    // The yaw is folded into a signed angle, so a camera at 315 degrees reads as -45 and can be
    // compared with the expected values.
    static float CameraYaw() { return DeltaAngle(0, UICamera::self->Owner().EulerAngles().y); }
    static bool Shows(const UiRole& model, std::string_view path) { return model.Owner().Find(path)->IsShown(); }

    static UiRole& Present(CarportRoles& carport, int roleI) {
        // The model is looked up after the change, so the caller gets what this call leaves in the
        // carport. Presenting a role that already stands there is also how two tests cut a
        // transformation short.
        carport.ShowChangeRoles(roleI);
        return *carport.roles[roleI]->Get<UiRole>();
    }

    static UiRole& OpenHubOnTank(int roleI) {
        PanelSelectTank::OpenPanel(false, false, false, false);
        return Present(*Garage().tankCarport, roleI);
    }
};

TEST_F(GarageTest, OnlyTheUpgradeViewTurnsTheCamera) {
    EXPECT_FALSE(Garage().Owner().IsShown());
    Garage().SetPortCamera(true);
    Garage().setCameraMoveChange(CameraMoveType::升级界面);
    Garage().ReturnTankOrPanelPanel(false);
    RunSeconds(1);
    EXPECT_NEAR(CameraYaw(), -45, 0.1);
    EXPECT_TRUE(Garage().tankCarport->Owner().IsShown());

    Garage().setCameraMoveChange(CameraMoveType::飞机界面);
    RunSeconds(1);
    EXPECT_NEAR(CameraYaw(), -57, 0.1);
    EXPECT_TRUE(Garage().planeCarport->Owner().IsShown());
    EXPECT_FALSE(Garage().tankCarport->Owner().IsShown());
}

TEST_F(GarageTest, TheStagesLampsRunRoundAsTheGarageOpensAndRestWhileTheTankTurnsOn) {
    OpenHubOnTank(0);
    const Ref<Object> lamps = Garage().Owner().Find("Turntable/Lamps");
    const Object& tanks = Garage().tankCarport->Owner();
    const auto yaw = [](const Object& object) { return object.EulerAngles().y; };
    const float lampsAtFirst = yaw(*lamps);
    RunSeconds(1);
    EXPECT_GT(DeltaAngle(lampsAtFirst, yaw(*lamps)), 5);

    RunSeconds(2.5f);
    const float lampsAtRest = yaw(*lamps);
    const float tankAtRest = yaw(tanks);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(yaw(*lamps), lampsAtRest);
    // Two seconds of turning come to twice roleRotateSpeed, which is therefore in degrees a
    // second. DeltaAngle folds its result, so this comparison works while that product stays below
    // 180.
    EXPECT_NEAR(DeltaAngle(tankAtRest, yaw(tanks)), 2 * Garage().roleRotateSpeed, 1);
}

TEST_F(GarageTest, ACarportLeavesByOneEdgeAndComesHomeFromTheOther) {
    Garage().SetPortCamera(true);
    CarportRoles& carport = *Garage().tankCarport;
    // Viewport x runs from 0 at the left edge to 1 at the right. The position is asked for anew at
    // each call, because the carport moves between them.
    const auto screenX = [&] { return Camera::Main()->WorldToViewportPoint(carport.Owner().Position()).x; };
    carport.moveLeftOutRoles();
    RunSeconds(0.3f);
    EXPECT_LT(screenX(), 0.1);
    carport.moveRightInRoles();
    // No time runs before this check: the call itself must put the carport at the right edge, and
    // the slide home starts from there.
    EXPECT_GT(screenX(), 0.9);
    RunSeconds(0.3f);
    EXPECT_LT(Distance(carport.Owner().Position(), carport.initPos), 0.01);

    carport.moveRightOutRoles();
    RunSeconds(0.1f);
    // The slide out is a tenth of a second old here. It has to be stopped as well as undone, or it
    // would carry the carport off again in the next 0.3 seconds.
    carport.ReturnHome();
    RunSeconds(0.3f);
    EXPECT_LT(Distance(carport.Owner().Position(), carport.initPos), 0.01);
}

TEST_F(GarageTest, ATapWaitsForTheEntranceAndTheTrickEndsInIdling) {
    UiRole& tank = OpenHubOnTank(0);
    const Ref<TolkUI> rider = tank.Owner().GetInChildren<TolkUI>();
    // Asked for during the entrance, the trick is held back rather than dropped: PaQi still plays
    // at 0.3 seconds, Special at 1.8, and by 4.8 tank and rider are both idling.
    tank.SetShowSpecialAni();
    RunSeconds(0.3f);
    EXPECT_EQ(tank.myAnimator->CurrentState().name, "PaQi");
    RunSeconds(1.5f);
    EXPECT_EQ(tank.myAnimator->CurrentState().name, "Special");
    EXPECT_EQ(rider->curStateType, TolkUI::StateType::Pose);
    RunSeconds(3);
    EXPECT_EQ(tank.myAnimator->CurrentState().name, "Move");
    EXPECT_EQ(rider->curStateType, TolkUI::StateType::Idle);
}

TEST_F(GarageTest, AduoChangesByHerselfAndKeepsHerFormWhenCutShort) {
    UiRole& aduo = OpenHubOnTank(kAduo);
    RunSeconds(4);
    EXPECT_EQ(Store::GetInt("BeTransformRobot"), 1);
    EXPECT_TRUE(Shows(aduo, "Figurine/Forms/Robot"));
    EXPECT_FALSE(Shows(aduo, "Figurine/Forms/Car"));

    RunSeconds(aduo.AutoTransformDelayTM - 0.3f);
    // A failure must end the test here: unless the change is under way, presenting the role again
    // would cut nothing short.
    ASSERT_EQ(aduo.myAnimator->CurrentState().name, "TransformCar");
    Present(*Garage().tankCarport, kAduo);
    RunSeconds(0.4f);
    EXPECT_TRUE(Shows(aduo, "Figurine/Forms/Car"));
    EXPECT_FALSE(Shows(aduo, "Figurine/Forms/Robot"));
    EXPECT_EQ(aduo.CarAndRobotInfo.carHeadObj->LocalScale().x, 1);
}

TEST_F(GarageTest, TheDragonEndsAChangeAsOneFigureEvenWhenHiddenHalfway) {
    UiRole& god = OpenHubOnTank(Data::DragonID);
    RunSeconds(3.7f);
    EXPECT_TRUE(god.baWangLongAni->Owner().IsShown());
    EXPECT_FALSE(god.jijiaAni->Owner().IsShown());

    god.SetShowSpecialAni();
    RunSeconds(0.3f);
    Present(*Garage().tankCarport, Data::DragonID);
    // Read with no time run, so presenting the role again must settle which figure is shown within
    // the call.
    EXPECT_FALSE(god.baWangLongAni->Owner().IsShown());
    EXPECT_TRUE(god.jijiaAni->Owner().IsShown());
}

TEST_F(GarageTest, TheCrossoverPlaneEntersAsTheMechAndGetsItsSizeBack) {
    PanelSelectPlane::OpenPanel(false, false, false, false);
    UiRole& jet = Present(*Garage().planeCarport, Data::XunKaiFeiJiID);
    Garage().planeCarport->moveLeftInRoles();
    // The plane starts at scale 0 in the same call that brings it in; the last check shows that
    // the entrance gives back 1.3, not 1.
    EXPECT_EQ(jet.myAnimator->Owner().LocalScale().x, 0);
    RunSeconds(1);
    EXPECT_TRUE(Shows(jet, "Rig/Mech"));
    EXPECT_FALSE(Shows(jet, "Rig/Figurine"));
    RunSeconds(2);
    EXPECT_TRUE(Shows(jet, "Rig/Figurine"));
    EXPECT_NEAR(jet.myAnimator->Owner().LocalScale().x, 1.3, 0.01);
}

TEST_F(GarageTest, AShowcaseMakesEachModelOnceAndShowsOne) {
    const Ref<ShowTanks> tanks = Templates::Get("garage/ShowTanks").Copy()->Get<ShowTanks>();
    // The third call repeats the first role, so a model made afresh would bring the children to 3
    // instead of 2.
    for (const int roleI : {kAduo, 0, kAduo}) {
        tanks->showTanks(roleI);
    }
    EXPECT_EQ(tanks->tankPar->ChildCount(), 2);
    const List<Ref<UiRole>> shown = tanks->Owner().GetAllInChildren<UiRole>();
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_TRUE(Shows(*shown[0], "Figurine/Forms/Robot"));

    const Ref<ShowPlanes> planes = Templates::Get("garage/ShowPlanes").Copy()->Get<ShowPlanes>();
    planes->showPlanes(Data::XunKaiFeiJiID);
    EXPECT_EQ(planes->Owner().GetInChildren<UiRole>()->roleI, Data::XunKaiFeiJiID);
}

TEST_F(GarageTest, AShowcaseFirstShownForARoleMakesThatModelAlone) {
    const Ref<Object> shelf = Object::Create("Shelf");
    // Under a hidden parent, and hidden themselves before it is shown, the showcases have not yet
    // been visible when PutOnShow meets them. A model made for some default role would then show
    // up as a second child.
    shelf->Hide();
    const Ref<ShowTanks> tanks = Templates::Get("garage/ShowTanks").Copy(shelf)->Get<ShowTanks>();
    const Ref<ShowPlanes> planes = Templates::Get("garage/ShowPlanes").Copy(shelf)->Get<ShowPlanes>();
    tanks->Owner().Hide();
    planes->Owner().Hide();
    shelf->Show();
    for (const Role role : {Role{RoleType::T_Tank, kAduo}, Role{RoleType::T_Plane, 1}}) {
        PutOnShow(role, *tanks, *planes);
    }
    EXPECT_EQ(tanks->tankPar->ChildCount(), 1);
    EXPECT_EQ(planes->planePar->ChildCount(), 1);
    EXPECT_EQ(planes->Owner().GetInChildren<UiRole>()->roleI, 1);
}

}  // namespace

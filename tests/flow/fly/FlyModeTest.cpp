#include "tests/flow/fly/FlyModeTest.h"

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "enemies/fly/Hazards.h"
#include "enemies/fly/ObjectBase.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "flow/fly/FlyDialog.h"
#include "flow/fly/FlyEnemyWave.h"
#include "flow/fly/FlyRunPanel.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "hud/GamePanel.h"
#include "hud/widgets/BossHp.h"
#include "player/BiontHp.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "tests/game_support/LevelTest.h"
#include "world/camera/CameraMgr.h"
#include "world/mechanisms/StartFly.h"
#include "world/scenery/ChangeMaterialOffest.h"

namespace {

using PlaneState = FollowC::StateEnum;

// In the sky too each plane's bar stands over the highest of it, if a little higher than on the road: the bar's height
// is the road's, where the hover lifts the wings and blades further.
TEST_F(FlyModeTest, EachPlanesBarStandsJustOverItInTheSky) {
    for (int id = 0; id < Data::MaxFollowC; ++id) {
        SCOPED_TRACE("plane " + std::to_string(id));
        Data::self->curFollowCI = id;
        Start();
        TakeOff();
        float closest = 0;
        ClosestOfThePlanesBarOverIt(closest);
        EXPECT_GT(closest, 0);
        EXPECT_LT(closest, Screen::Size().y / 45);
    }
}

TEST_F(FlyModeTest, TheRoadEndsInTheSkyWithOrWithoutAPartner) {
    for (const bool hasPartner : {true, false}) {
        SCOPED_TRACE(hasPartner ? "with its partner" : "after the partner was taken away");
        Start();
        if (!hasPartner) {
            Plane().Owner().Destroy();
            RunFrames(1);
            ASSERT_FALSE(FollowC::self);
        }
        TakeOff();
        const FlyShootModel& mode = Mode();
        ASSERT_TRUE(FollowC::self);
        EXPECT_EQ(Plane().id, Data::self->curFollowCI);
        EXPECT_TRUE(Data::self->beFlyModel);
        EXPECT_FALSE(Data::self->beBtnDisable);
        EXPECT_TRUE(Plane().BeControlMove);
        EXPECT_EQ(Plane().curStateType, PlaneState::FlyShoot_Attack);
        EXPECT_TRUE(Plane().flyShoot->IsActive()) << "the gun fires";
        EXPECT_TRUE(Plane().beChangeFlyAniOver) << "the clouds have passed";
        EXPECT_TRUE(mode.thisCamera->Owner().IsShown());
        EXPECT_FALSE(CameraMgr::self->Owner().IsShown());
        EXPECT_FALSE(Player::self->Owner().IsShown());
        EXPECT_TRUE(mode.flyCloud->IsShown());
        EXPECT_TRUE(GamePanel::self->flyShootPanel->IsShown());
        EXPECT_FALSE(GamePanel::self->nomalPanel->IsShown());
        const float aboveTarget = Plane().Owner().Position().y - mode.targetPos->Position().y;
        EXPECT_NEAR(aboveTarget, 0, 3) << "it flies in the play area";
    }
}

TEST_F(FlyModeTest, ThePlanesBarGoesWithItBehindTheCloudsAndComesBackInTheSky) {
    Start();
    const auto isBarShown = [] {
        const Ref<Object> bar = Plane().MyHPTF;
        return bar && bar->IsShown() && bar->Get<BiontHp>()->HpShowTF->IsShown();
    };
    ASSERT_TRUE(isBarShown());
    Object::Create("Gate")->Add<StartFly>()->SetFly();
    RunUntil([] { return Plane().curStateType == PlaneState::FlyShoot_Fly; });
    for (int frame = 0; !Plane().beChangeFlyAniOver; ++frame) {
        ASSERT_LT(frame, 1000);
        EXPECT_FALSE(isBarShown()) << "the clouds fill the screen, frame " << frame;
        RunFrames(1);
    }
    RunFrames(1);
    EXPECT_TRUE(isBarShown());
}

TEST_F(FlyModeTest, ThePlayAreaIsTheSkyCamerasViewAtThePlanesDepth) {
    Start();
    const FlyShootModel& mode = Mode();
    const float depth = mode.thisCamera->Owner().Position().x - mode.targetPos->Position().x;
    EXPECT_FLOAT_EQ(mode.cameraDeepth, depth);
    const Vec2 view = mode.thisCamera->ViewSizeAt(depth);
    EXPECT_NEAR(mode.cameraYArea, view.y, 0.01f);
    EXPECT_NEAR(mode.cameraZArea, view.x, 0.01f);
    EXPECT_NEAR(mode.cameraLimitY + mode.cameraYArea / 2, mode.thisCamera->Owner().Position().y, 0.01f);
    EXPECT_FALSE(mode.flyEnemyWave->IsActive()) << "the waves wait for the run";
    EXPECT_FALSE(mode.thisCamera->Owner().IsActive());
}

// Full screen or a new window size in the sky: the play area takes the new view, and the plane comes back into it. A
// wide screen shows more sky ahead, which a narrower one leaves out; a narrow one shows more above and below.
TEST_F(FlyModeTest, ThePlayAreaFollowsTheWindowsShape) {
    const ScreenMode before = Screen::Mode();
    Screen::SetMode(ScreenMode::Parse("2560x1080"));
    Start();
    TakeOff();
    FlyShootModel& mode = Mode();
    for (const char* size : {"1280x720", "1024x768", "2560x1080"}) {
        SCOPED_TRACE(size);
        const float top = mode.cameraLimitY + mode.cameraYArea;
        const float right = mode.cameraLimitZ + mode.cameraZArea;
        Plane().Owner().SetPosition({0, top - 4, right - 4});
        Screen::SetMode(ScreenMode::Parse(size));
        RunFrames(3);
        const Vec2 view = mode.thisCamera->ViewSizeAt(std::abs(mode.cameraDeepth));
        EXPECT_NEAR(mode.cameraZArea, view.x, 0.01f);
        EXPECT_NEAR(mode.cameraYArea, view.y, 0.01f);
        const Vec3 middle = mode.thisCamera->Owner().Position();
        const Bounds& body = Plane().GetCapsuleCollider()->WorldBounds();
        EXPECT_LE(body.max.z, middle.z + view.x / 2 + 0.01f) << "the plane is in sight";
        EXPECT_LE(body.max.y, middle.y + view.y / 2 + 0.01f) << "the plane is in sight";
    }
    Screen::SetMode(before);
}

void ExpectBackdropSpeed(float factor) {
    ASSERT_FALSE(FlyShootModel::self->backGroundOffset.empty()) << "the backdrop has a scrolling band";
    for (const Ref<ChangeMaterialOffest>& offset : FlyShootModel::self->backGroundOffset) {
        EXPECT_FLOAT_EQ(offset->targetX, offset->x * factor);
    }
}

// When a speed-up ends, the plane is whole again however far it had got.
TEST_F(FlyModeTest, TheEndOfASpeedUpGivesBackThePlaneInAnyState) {
    struct Case {
        PlaneState state;
        bool isBackInAttack;
        bool isButtonFree;
    };
    const Case cases[] = {
        {PlaneState::Accelerate, true, true},
        {PlaneState::AccelerateReady, true, true},
        {PlaneState::FlyShoot_Try, false, true},
        {PlaneState::FlyShoot_Hurt, false, false},
    };
    Start();
    TakeOff();
    for (const Case& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.state));
        Mode().SetAccelerateMode(true, 5);
        EXPECT_TRUE(Data::self->beBtnDisable);
        ExpectBackdropSpeed(Mode().offsetAdd);
        EXPECT_FALSE(Plane().flyShoot->IsActive());
        const float end = Mode().endAccelerateTm;
        Mode().SetAccelerateMode(true, 50);
        EXPECT_FLOAT_EQ(Mode().endAccelerateTm, end) << "a second pickup does not lengthen the first";

        Plane().SetState(one.state);
        Plane().accelerateEffect->Show();
        Plane().MyHPTF->SetLocalScale(0.0f);
        Mode().SetAccelerateMode(false, 0);

        EXPECT_FALSE(Mode().isAccelerate);
        ExpectBackdropSpeed(1);
        EXPECT_FALSE(Plane().accelerateEffect->IsActive());
        EXPECT_FLOAT_EQ(Plane().MyHPTF->LocalScale().x, 1);
        EXPECT_EQ(Data::self->beBtnDisable, !one.isButtonFree);
        EXPECT_EQ(Plane().curStateType == PlaneState::FlyShoot_Attack, one.isBackInAttack);
        if (one.isBackInAttack) {
            EXPECT_TRUE(Plane().flyShoot->IsActive());
            EXPECT_FALSE(Plane().isStandBy);
            EXPECT_TRUE(Plane().BeInvincible);
            RunSeconds(2.1f);
            EXPECT_FALSE(Plane().BeInvincible) << "for two seconds only";
        }
        Data::self->beBtnDisable = false;
        Plane().SetFlyControl(true);
        RunFrames(2);
    }
}

TEST_F(FlyModeTest, ASpeedUpEndsByItselfAndATrialEndsItAtOnce) {
    Start();
    TakeOff();
    Mode().SetAccelerateMode(true, 1);
    RunUntil([] { return Plane().curStateType == PlaneState::Accelerate; }, 3);
    RunUntil([] { return !Mode().isAccelerate; }, 1);
    EXPECT_EQ(Plane().curStateType, PlaneState::FlyShoot_Attack);
    EXPECT_FALSE(Data::self->beBtnDisable);

    RunSeconds(2.5f);
    Mode().SetAccelerateMode(true, 10);
    Plane().SetState(PlaneState::FlyShoot_Try);
    RunFrames(3);
    EXPECT_FALSE(Mode().isAccelerate);
    EXPECT_FALSE(Data::self->beBtnDisable);
    RunUntil([] { return Plane().curStateType == PlaneState::FlyShoot_Attack; }, 3);
    EXPECT_TRUE(Plane().BeControlMove);
}

// Drags

class FlyDragTest : public FlyModeTest {
protected:
    void SetUp() override {
        Start();
        TakeOff();
    }

    static constexpr float kPixel = 1.5f;
    static constexpr float kLevelling = 24;  // pixels that a picture tilted at the edge may come in by as it levels

    static Vec2 Middle() { return Screen::Size() / 2.0f; }
    static Vec3 Place() { return Plane().Owner().Position(); }

    /// The pixels that the points of the plane's shown models cover, as the sky's camera shows them.
    static Rect PictureOnScreen() {
        Rect shown{Vec2(kInfinity), Vec2(-kInfinity)};
        for (const Ref<Model>& model : Plane().Owner().GetAllInChildren<Model>()) {
            if (!model->Owner().IsShown()) {
                continue;
            }
            for (const Vertex& vertex : model->ReadMesh().vertices) {
                const Vec3 point(model->Owner().WorldMatrix() * Vec4(vertex.position, 1));
                const Vec2 pixel(Mode().thisCamera->WorldToScreenPoint(point));
                shown = {glm::min(shown.min, pixel), glm::max(shown.max, pixel)};
            }
        }
        return shown;
    }

    /// Presses, moves the pointer through the offsets from the middle one frame each, and lets go.
    void Drag(std::initializer_list<Vec2> offsets, int framesAfter = 30) {
        Input::InjectPress(Middle());
        RunFrames(1);
        for (const Vec2& offset : offsets) {
            Input::InjectMove(Middle() + offset);
            RunFrames(1);
        }
        Input::InjectRelease();
        RunFrames(framesAfter);
    }
};

TEST_F(FlyDragTest, TheFirstTwoSamplesOfADragMoveNothing) {
    const Vec3 before = Place();
    Drag({{120, 80}});
    EXPECT_NEAR(Length(Place() - before), 0, 0.001f);
}

TEST_F(FlyDragTest, ThePlaneFollowsTheFingerFromItsThirdSampleOn) {
    const Vec3 before = Place();
    Drag({{0, 0}, {60, 0}, {120, 0}});
    const Vec3 rightward = Place() - before;
    EXPECT_GT(rightward.z, 1) << "right on screen is ahead along the level";
    EXPECT_NEAR(rightward.y, 0, 0.5f);

    const Vec3 middle = Place();
    Drag({{0, 0}, {0, -40}, {0, -80}});
    EXPECT_LT(Place().y - middle.y, -0.5f);
    EXPECT_NEAR(Place().z, middle.z, 0.5f);
}

// The sky has no stick and no tank: a finger beside the plane shows how to steer it, until a drag has done so.
TEST_F(FlyDragTest, AFingerShowsHowToSteerUntilADragHasSteeredThePlane) {
    const Ref<Object> head = GamePanel::self->nomalPanel->Find("TankDisplays/Head");
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->IsShown()) << "the tank's health is left on the ground";
    const Object& hint = *GamePanel::self->flyShootPanel->Find("SteerHint");
    RunSeconds(2);
    ASSERT_TRUE(hint.IsShown());
    EXPECT_EQ(hint.Find("Finger")->Get<CanvasGroup>()->alpha, 1) << "a finger that shows a drag points at no button";
    Drag({{0, 0}, {0, 2}, {0, 4}});
    EXPECT_TRUE(hint.IsShown()) << "a touch that hardly moves the plane teaches nothing";
    Drag({{0, 0}, {0, -100}, {0, -200}, {0, -300}});
    EXPECT_FALSE(hint.IsShown());
    RunSeconds(3);
    EXPECT_FALSE(hint.IsShown());
}

// Dragged against each edge and into the corners, the plane stops where the whole of its body, which is what can be
// hit, is still in sight, and at the top, the bottom and the left the whole of its picture too, with its wings, its
// pilot and its tail; it gets as near the edge as the larger of them lets it, though a picture that was tilted as it
// was stopped may come level a little way in. Only its nose may leave the screen, at the right. The screen is a 4:3
// window's, whose sky is the lowest for its width.
TEST_F(FlyDragTest, ThePlaneStopsWithItsWholeBodyAndPictureInsideThePlayArea) {
    struct Case {
        const char* edge;
        Vec2 towards;
    };
    const Case cases[] = {
        {"top", {0, 1}}, {"bottom", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}, {"lower left", {-1, -1}},
    };
    const ScreenMode before = Screen::Mode();
    Screen::SetMode(ScreenMode::Parse("1024x768"));
    RunFrames(2);
    const FlyShootModel& mode = Mode();
    // A body larger than the picture, and one smaller than the area's margin.
    for (const float radius : {9.0f, 0.2f}) {
        Plane().GetCapsuleCollider()->radius = radius;
        for (const Case& one : cases) {
            SCOPED_TRACE(fmt::format("{}, a body {} across", one.edge, 2 * radius));
            Drag({{0, 0},
                  one.towards * 300.0f,
                  one.towards * 600.0f,
                  one.towards * 900.0f,
                  one.towards * 1200.0f,
                  one.towards * 1500.0f,
                  one.towards * 1800.0f,
                  one.towards * 2100.0f},
                 120);
            const Bounds& body = Plane().GetCapsuleCollider()->WorldBounds();
            const float top = mode.cameraLimitY + mode.cameraYArea;
            const float right = mode.cameraLimitZ + mode.cameraZArea;
            EXPECT_GE(body.min.y, mode.cameraLimitY - 0.01f);
            EXPECT_LE(body.max.y, top + 0.01f);
            EXPECT_GE(body.min.z, mode.cameraLimitZ - 0.01f);
            EXPECT_LE(body.max.z, right + 0.01f);
            const Rect shown = PictureOnScreen();
            const Vec2 screen = Screen::Size();
            EXPECT_GE(shown.min.y, -kPixel);
            EXPECT_LE(shown.max.y, screen.y + kPixel);
            EXPECT_GE(shown.min.x, -kPixel);
            const float bodyGap = one.towards.y > 0   ? top - body.max.y
                                  : one.towards.y < 0 ? body.min.y - mode.cameraLimitY
                                  : one.towards.x < 0 ? body.min.z - mode.cameraLimitZ
                                                      : right - body.max.z;
            const float pictureGap = one.towards.y > 0   ? screen.y - shown.max.y
                                     : one.towards.y < 0 ? shown.min.y
                                     : one.towards.x < 0 ? shown.min.x
                                                         : kInfinity;
            const float marginGap = one.towards.y > 0   ? top - Place().y
                                    : one.towards.y < 0 ? Place().y - mode.cameraLimitY
                                    : one.towards.x < 0 ? Place().z - mode.cameraLimitZ
                                                        : right - Place().z;
            EXPECT_TRUE(bodyGap < 0.01f || pictureGap < kLevelling || marginGap < 1.01f)
                << "it gets as near the edge as it may: the body " << bodyGap << " units from it, the picture "
                << pictureGap << " pixels";
        }
    }
    Screen::SetMode(before);
}

// The HUD lies over the sky's right-hand corners: the counter and the pause button at the top, the fly skill's button
// at the bottom. The plane is kept out from under them, where it could be hit unseen, and stops at their side or at
// their edge towards the middle as at a wall.
TEST_F(FlyDragTest, ThePlaneStaysOutFromUnderTheHudInTheSkysRightCorners) {
    GamePanel::self->playerSkillBtn[GamePanel::kFlySkill]->Show();
    struct Corner {
        const char* name;
        std::vector<const char*> parts;  // what the player sees of it
        float up;                        // 1 at the top, -1 at the bottom
    };
    const Corner corners[] = {
        {"the counter and the pause button", {"Displays/GoalBar/Flight", "Displays/GoalBar/Flight/Rim", "Pause"}, 1},
        {"the fly skill's button", {"FlySkill", "FlySkill/Label"}, -1},
    };
    const auto dragFar = [this](Vec2 towards) {
        Drag({{0, 0}, towards * 300.0f, towards * 600.0f, towards * 900.0f, towards * 1200.0f, towards * 1500.0f}, 120);
    };
    const Vec3 start = Place();  // halfway up
    for (const Corner& corner : corners) {
        std::optional<Rect> covered;
        for (const char* path : corner.parts) {
            const Ref<Object> widget = GamePanel::self->Owner().Find(path);
            ASSERT_TRUE(widget && widget->IsShown()) << path;
            const Rect pixels = *UiProbe::ScreenRect(*widget);
            covered = covered ? Rect{glm::min(covered->min, pixels.min), glm::max(covered->max, pixels.max)} : pixels;
        }
        const Vec2 alongEdge{0, corner.up};
        for (const auto& [way, first, then] : {std::tuple{"along the right edge", Vec2{1, 0}, alongEdge},
                                               std::tuple{"along the top or bottom", alongEdge, Vec2{1, 0}}}) {
            SCOPED_TRACE(fmt::format("{}, {}", corner.name, way));
            Plane().Owner().SetPosition(start);
            dragFar({-1, 0});
            dragFar(first);
            dragFar(then);
            const Bounds& body = Plane().GetCapsuleCollider()->WorldBounds();
            const float nearY = corner.up > 0 ? body.max.y : body.min.y;
            const Vec3 nearest = Mode().thisCamera->WorldToScreenPoint(Vec3(body.Center().x, nearY, body.max.z));
            const bool isOutsideEdge =
                corner.up > 0 ? nearest.y <= covered->min.y + 1 : nearest.y >= covered->max.y - 1;
            const bool isBeside = nearest.x <= covered->min.x + 1;
            EXPECT_TRUE(isOutsideEdge || isBeside) << "the body's corner at " << nearest.x << "," << nearest.y;
            EXPECT_TRUE(then.y != 0 ? isOutsideEdge : isBeside) << "it is stopped where it meets them";
            const float top = Mode().cameraLimitY + Mode().cameraYArea;
            const float right = Mode().cameraLimitZ + Mode().cameraZArea;
            const float toEdge = corner.up > 0 ? top - body.max.y : body.min.y - Mode().cameraLimitY;
            const Rect shown = PictureOnScreen();
            EXPECT_GE(shown.min.y, -kPixel) << "the whole of its picture shows";
            EXPECT_LE(shown.max.y, Screen::Size().y + kPixel) << "the whole of its picture shows";
            const float pictureGap = corner.up > 0 ? Screen::Size().y - shown.max.y : shown.min.y;
            if (then.y != 0) {
                EXPECT_LT(right - body.max.z, 1.5f) << "along the edge it still gets there";
            } else {
                EXPECT_TRUE(toEdge < 1.5f || pictureGap < kLevelling) << "along the edge it still gets there";
            }
        }
    }
}

// A boss in the sky shows its bar along the top, left of the counter. The plane dragged up under it stops below it,
// where it flew hidden behind the bar, and may still climb to the top left of it.
TEST_F(FlyDragTest, ThePlaneStaysOutFromUnderABossesBarAtTheTop) {
    GamePanel::self->showBossHp(900, 100, 1000, ChapterBossEnum::Boss_病毒大魔王);
    RunSeconds(1);                                                      // the bar has dropped into its place
    const Ref<Object> bar(GamePanel::self->bossHp->hpBottom->Owner());  // the full bar under the shrinking one
    ASSERT_TRUE(bar->IsShown());
    const Rect covered = *UiProbe::ScreenRect(*bar);
    const auto bodyOnScreen = [] {
        const Bounds& body = Plane().GetCapsuleCollider()->WorldBounds();
        return Mode().thisCamera->WorldToScreenPoint(Vec3(body.Center().x, body.max.y, body.Center().z));
    };
    const auto dragUp = [this] { Drag({{0, 0}, {0, 300}, {0, 600}, {0, 900}, {0, 1200}, {0, 1500}}, 120); };
    for (const float across : {0.25f, 0.75f}) {
        SCOPED_TRACE(fmt::format("under the bar {} of the way along", across));
        const float towards = covered.min.x + across * covered.Size().x - bodyOnScreen().x;
        Drag({{0, 0}, {towards / 2, 0}, {towards, 0}}, 60);
        ASSERT_NEAR(bodyOnScreen().x, covered.min.x + across * covered.Size().x, covered.Size().x / 4);
        dragUp();
        EXPECT_LE(bodyOnScreen().y, covered.min.y + 1) << "the top of its body is below the bar";
    }
    Drag({{0, 0}, {-300, 0}, {-600, 0}, {-900, 0}, {-1200, 0}}, 60);
    dragUp();
    EXPECT_GT(bodyOnScreen().y, covered.min.y) << "left of the bar it climbs as high as before";
}

TEST_F(FlyDragTest, InTheDashADragOnlyClimbsOrDives) {
    Mode().SetAccelerateMode(true, 10);
    RunUntil([] { return Plane().curStateType == PlaneState::Accelerate; }, 3);
    const Vec3 before = Place();
    Drag({{0, 0}, {50, 50}, {100, 100}}, 20);
    EXPECT_FLOAT_EQ(Place().z, before.z);
    EXPECT_GT(Place().y, before.y + 0.5f);
}

// A finger held still skips a frame each half second; a finger that let go in between starts that count afresh.
TEST_F(FlyDragTest, AFingerHeldStillEarlierDoesNotHoldBackTheNextDrag) {
    constexpr int kAlmostHalfASecond = 20;  // frames, just short of the skip
    Input::InjectPress(Middle());
    RunFrames(2 + kAlmostHalfASecond);
    Input::InjectRelease();
    RunFrames(5);

    Input::InjectPress(Middle());
    RunFrames(1);
    for (int frame = 1; frame <= 12; ++frame) {
        const float before = Place().z;
        Input::InjectMove(Middle() + Vec2(static_cast<float>(frame), 0));
        RunFrames(1);
        if (frame >= 2) {
            EXPECT_GT(Place().z, before) << "frame " << frame << " of a slow drag";
        }
    }
    Input::InjectRelease();
}

// Each virus on the plane takes 15 % of every drag; a sixth one finds no room. Flying far shakes the oldest one.
TEST_F(FlyDragTest, VirusesSlowTheDragAndAtMostFiveCling) {
    // Back and forth, so as to keep well inside the play area.
    const auto along = [this](float pixels) {
        const float before = Place().z;
        Drag({{0, 0}, {pixels / 2, 0}, {pixels, 0}});
        return Place().z - before;
    };
    const float free = along(200);
    ASSERT_GT(free, 12);
    List<Ref<VirusBuff>> viruses;
    for (int index = 0; index < 6; ++index) {
        const Ref<Object> object = Object::Create("Virus");
        object->Hide();
        viruses.push_back(object->Add<VirusBuff>());
        viruses.back()->buffIndex = index;
        viruses.back()->curBuffTm = 100;
    }
    Plane().SetVirusBuff(viruses[0]);
    Plane().SetVirusBuff(viruses[1]);
    EXPECT_EQ(Plane().GetBuffTarget(), 2);
    EXPECT_NEAR(along(-200), -free * 0.7f, 0.05f);
    EXPECT_LT(viruses[0]->curBuffTm, 100) << "the oldest one's stay is shortened by the flight";
    EXPECT_FLOAT_EQ(viruses[1]->curBuffTm, 100);

    for (int index = 2; index < 6; ++index) {
        Plane().SetVirusBuff(viruses[index]);
    }
    EXPECT_EQ(Plane().GetBuffTarget(), -1);
    EXPECT_NEAR(along(200), free * 0.25f, 0.05f);
    Plane().RemoveVirusBuff(viruses[3]);
    EXPECT_EQ(Plane().GetBuffTarget(), 3);
}

// Waves and goals

TEST_F(FlyModeTest, NoSubWavesWinAtOnce) {
    Start("[]");
    Run();
    RunFrames(2);
    EXPECT_TRUE(Data::self->isGameWin);
}

TEST_F(FlyModeTest, ASubWaveEndsWhenItsFliersAreGoneButPickupsDoNotHoldItBack) {
    Start(R"([{ "wait": 0, "spawns": [{ "who": "@TestFly/flier", "next": 0.5, "x": 0.8, "y": 0.5 },
                                      { "who": "@TestFly/pickup", "next": 0, "x": 0.9, "y": 0.5 }] },
              { "wait": 1, "spawns": [] }])");
    Run();
    RunSeconds(1);
    ASSERT_EQ(FlyEnemyWaveCreat::enemyList.size(), 1u) << "the pickup is not counted";
    const Ref<Object> flier = FlyEnemyWaveCreat::enemyList[0];
    const FlyShootModel& mode = Mode();
    EXPECT_NEAR(flier->Position().z, mode.cameraLimitZ + mode.cameraZArea * 0.8f, 0.01f);
    EXPECT_NEAR(flier->Position().y, mode.cameraLimitY + mode.cameraYArea * 0.5f, 0.01f);
    RunSeconds(3);
    EXPECT_EQ(Waves().curEnemyWaveIndex, 1) << "the next one waits for the flier";

    flier->Hide();
    RunSeconds(0.5f);
    EXPECT_EQ(Waves().curEnemyWaveIndex, 1) << "and then its own wait";
    EXPECT_FALSE(Data::self->isGameWin);
    RunSeconds(1);
    EXPECT_EQ(Waves().curEnemyWaveIndex, 2);
    EXPECT_TRUE(Data::self->isGameWin);
}

TEST_F(FlyModeTest, ASpawnThatWaitsForItsFlierGoesOnWhenItIsHidden) {
    Start(R"([{ "wait": 0, "spawns": [{ "who": "@TestFly/flier", "next": 0, "dead": true },
                                      { "who": "@TestFly/flier", "next": 0 }] }])");
    Run();
    RunSeconds(2);
    const FlyEnemyWaveCreat& wave = *Waves().curEnemyCreatWave;
    ASSERT_EQ(wave.curEnemyCreatIndex, 1);
    FlyEnemyWaveCreat::enemyList[0]->Hide();
    RunFrames(3);
    EXPECT_EQ(wave.curEnemyCreatIndex, 2) << "the second has come";
}

TEST_F(FlyModeTest, ASpeedUpDoublesTheWaveClock) {
    Start(R"([{ "wait": 0, "spawns": [{ "who": "@TestFly/pickup", "next": 4 },
                                      { "who": "@TestFly/flier", "next": 0 }] }])");
    Run();
    RunFrames(1);
    Mode().SetAccelerateMode(true, 30);
    RunSeconds(1.9f);
    EXPECT_TRUE(FlyEnemyWaveCreat::enemyList.empty());
    RunSeconds(0.2f);
    EXPECT_EQ(FlyEnemyWaveCreat::enemyList.size(), 1u) << "4 s of the clock pass in 2";
}

TEST_F(FlyModeTest, TheDistanceGoalCountsFiveASecondAndFifteenInASpeedUp) {
    Start(R"([{ "wait": 999, "spawns": [] }])", true);
    Run();
    const ReachEndFlyMode& goal = *Mode().flyEnemyWave->Get<ReachEndFlyMode>();
    RunSeconds(2);
    EXPECT_NEAR(goal.curDis, 10, 0.2f);
    Mode().SetAccelerateMode(true, 1);
    RunSeconds(1);
    EXPECT_NEAR(goal.curDis, 25, 0.5f);
    EXPECT_EQ(Mode().showDis, static_cast<int>(std::nearbyint(goal.curDis)));
    RunUntil([] { return Data::self->isGameWin; }, 200);
    EXPECT_GE(Mode().showDis, 600);
}

TEST_F(FlyModeTest, TheSkysBannersShowOnceAndGoWhenTheyHavePlayed) {
    Start();
    TakeOff();
    const FlyRunPanel& panel = *GamePanel::self->flyShootPanel->Get<FlyRunPanel>();
    EXPECT_TRUE(panel.flyStart->IsActive()) << "the start banner came with the fly-in";
    RunSeconds(3);
    EXPECT_FALSE(panel.flyStart->IsActive());

    GamePanel::self->SetFlyBossComeWarn();
    RunFrames(1);
    EXPECT_TRUE(panel.flyBossComeWarn->IsActive());
    RunSeconds(3);
    EXPECT_FALSE(panel.flyBossComeWarn->IsActive());
}

// Through the pause dialog's veil the sky's banners would show round its card, as the ground's goal card would: they
// stand hidden while the game is paused, and go on where they were when play goes on.
TEST_F(FlyModeTest, TheSkysBannersStandHiddenWhileTheGameIsPaused) {
    Start();
    TakeOff();
    GamePanel& hud = *GamePanel::self;
    const FlyRunPanel& panel = *hud.flyShootPanel->Get<FlyRunPanel>();
    const auto showWarning = [&hud] { hud.SetFlyBossComeWarn(); };
    for (const auto& [banner, show] : {std::pair{panel.flyStart, std::function<void()>{}},
                                       std::pair{panel.flyBossComeWarn, std::function<void()>{showWarning}}}) {
        SCOPED_TRACE(banner->Name());
        if (show) {
            show();
        }
        RunSeconds(0.3f);
        ASSERT_TRUE(banner->IsShown());
        EXPECT_GT(Canvas::DrawnAlpha(*banner), 0.9f);
        hud.stopGame();
        ASSERT_TRUE(hud.stopPanel->IsShown());
        RunSeconds(0.5f);
        EXPECT_TRUE(banner->IsShown());
        EXPECT_EQ(Canvas::DrawnAlpha(*banner), 0);
        hud.continueGame();
        RunFrames(1);
        EXPECT_GT(Canvas::DrawnAlpha(*banner), 0.9f);
        RunSeconds(3);
    }
}

TEST_F(FlyModeTest, AFliersBubbleSaysItsLineAndGoesWithIt) {
    Start();
    const Ref<Object> flier = Data::self->objectPool->SetSpawn(Templates::Get("TestFly/flier"), {0, 400, 10});
    flier->Show();
    const Ref<Object> bubble = Data::self->uiPool->SetSpawn(Data::self->FlyDialogObj, kZero);
    FlyDialog& dialog = *bubble->Get<FlyDialog>();
    dialog.SetDialog(FlyDialog::FlyDialogType::Zxo, flier->Get<Biont>());
    EXPECT_EQ(dialog.dialogTX->text, dialog.dialogTexts[3]);
    RunFrames(2);
    EXPECT_TRUE(bubble->IsShown());

    flier->Hide();
    RunFrames(1);
    EXPECT_FALSE(bubble->IsShown()) << "it goes with its speaker";
    EXPECT_FALSE(dialog.parentBiont);

    flier->Show();
    dialog.SetDialog(FlyDialog::FlyDialogType::Zx, flier->Get<Biont>());
    RunSeconds(3);
    EXPECT_FALSE(bubble->IsShown()) << "and once it has been said";
}

// A flier at the top of the sky would take its words off the screen or under the counter and the pause button, where
// a player cannot read them: its bubble stays whole on the screen and clear of them.
TEST_F(FlyModeTest, AFliersBubbleStaysWholeOnTheScreenAndClearOfTheCounter) {
    Start(R"([{ "wait": 999, "spawns": [] }])", true);
    TakeOff();
    const Rect counter = *FlyShootModel::TopHudPixels();
    const Vec2 screen = Screen::Size();
    const Ref<Object> flier = Data::self->objectPool->SetSpawn(Templates::Get("TestFly/flier"), kZero);
    const Ref<Object> bubble = Data::self->uiPool->SetSpawn(Data::self->FlyDialogObj, kZero);
    FlyDialog& dialog = *bubble->Get<FlyDialog>();
    const std::pair<const char*, Vec2> speakers[] = {
        {"just below the counter", {counter.Center().x, counter.min.y - 10}},
        {"at the top edge", {screen.x * 0.4f, screen.y - 4}},
        {"at the top right corner", {screen.x - 4, screen.y - 4}},
        {"at the right edge", {screen.x - 4, screen.y * 0.5f}},
    };
    for (const auto& [where, pixel] : speakers) {
        SCOPED_TRACE(where);
        flier->SetPosition(Mode().thisCamera->ScreenToWorldPoint(Vec3(pixel, std::abs(Mode().cameraDeepth))));
        flier->Show();
        dialog.SetDialog(FlyDialog::FlyDialogType::Zxa, flier->Get<Biont>());
        RunSeconds(0.5f);
        ASSERT_TRUE(bubble->IsShown());
        const Rect shown = *UiProbe::ScreenRect(*bubble);
        EXPECT_GE(shown.min.x, 0);
        EXPECT_GE(shown.min.y, 0);
        EXPECT_LE(shown.max.x, screen.x);
        EXPECT_LE(shown.max.y, screen.y);
        const bool overlaps = shown.min.x < counter.max.x && counter.min.x < shown.max.x &&
                              shown.min.y < counter.max.y && counter.min.y < shown.max.y;
        EXPECT_FALSE(overlaps) << shown.min.x << "," << shown.min.y << " to " << shown.max.x << "," << shown.max.y;
    }
}

}  // namespace

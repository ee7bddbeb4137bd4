/*
 * Leads the flying stretch: it switches HUD, cameras and plane from stage to stage, measures the
 * play area, and runs the timed speed-up. SetFlyModel records the stage and does its work;
 * FlyEnemyWave reads the recorded stage, and its spawns are placed by the area measured here. A
 * speed-up goes out through HandOnSpeed to the backdrop, fliers, attracted objects, coin spawners
 * and waves, and Update takes it back when its time is up. The object reaches others through self,
 * which is set while it is enabled.
 */
#include "flow/fly/FlyShootModel.h"

#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiProbe.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyEnemyWave.h"
#include "flow/story/PanelStoryDialog.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/OnTheScreen.h"
#include "framework/ui/OptionalPart.h"
#include "hud/GamePanel.h"
#include "hud/widgets/BossHp.h"
#include "player/plane/FollowC.h"
#include "player/plane/PlaneTolk.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"
#include "world/objects/CoinSpawn.h"
#include "world/objects/IAttract.h"
#include "world/scenery/ChangeMaterialOffest.h"

ENUM(FlyModelState, Fly_Null, Fly_Start, Fly_Idle, Fly_Run, Fly_End);
REGISTER(FlyShootModel, Component,
         FIELDS(targetPos, flyEnemyWave, thisCamera, brackGround, flyCloud, BrackGroundCamera, TeachCamera,
                accelerateEffect, offsetAdd, pathSpeedAdd, spawnWaveAdd),
         STATE(self, curFlyModelState, cameraLimitY, cameraLimitZ, cameraYArea, cameraZArea, BeInFlyShootModelOver,
               cameraDeepth, isAccelerate, endAccelerateTm, showDis),
         CALLS(SetFlyStart, SetFlyRun, SetChangeFlyBackGround, SetAccelerateMode));

namespace {

constexpr float kInvincibleAfterSpeedUp = 2;
// Handed on in place of a factor to end a speed-up; FlyEnemyWaveCreat, for one, turns anything not
// above 0 into 1.
constexpr float kNormalSpeed = -1;

using PlaneState = FollowC::StateEnum;

bool IsShowingHud() {
    return !Data::self->isDirectStart && GamePanel::self;
}

}  // namespace

void FlyShootModel::OnCreate() {
    self = this;
    if (!BrackGroundCamera) {
        BrackGroundCamera = Owner().Find("BrackGroundCamera");
    }
    if (brackGround) {
        // Hidden ones are included because the backdrop may not be shown until
        // SetChangeFlyBackGround.
        backGroundOffset = brackGround->GetAllInChildren<ChangeMaterialOffest>(Hidden::Include);
    }
}

void FlyShootModel::OnEnable() {
    // Set again here because OnDisable clears it, while OnCreate does not run anew when the object
    // is shown again.
    self = this;
    SetCameraArea();
    for (const Ref<Object>& part : {thisCamera ? Ref<Object>(thisCamera->Owner()) : nullptr, BrackGroundCamera,
                                    flyEnemyWave, flyCloud, TeachCamera}) {
        SetActiveIfAny(part, false);
    }
    BeInFlyShootModelOver = false;
    isAccelerate = false;
    coinSpawns.clear();
}

void FlyShootModel::SetCameraArea() {
    if (!thisCamera || !targetPos) {
        return;
    }
    // The camera looks along x, so the difference in x is the depth of the plane's flight. The
    // sign depends on which side the camera stands; the measurements use the absolute value.
    cameraDeepth = thisCamera->Owner().Position().x - targetPos->Position().x;
    const float depth = std::abs(cameraDeepth);
    const ViewCorners corners = Tool::GetCorners(thisCamera, depth);
    const Vec3& upperLeft = corners[0];
    const Vec3& upperRight = corners[1];
    const Vec3& lowerLeft = corners[2];
    // World y is the height and z the width of the view. With the lower left at y 1, z -8, the
    // upper left at y 10 and the upper right at z 8, the area is 9 high and 16 wide.
    cameraLimitY = lowerLeft.y;
    cameraLimitZ = lowerLeft.z;
    cameraYArea = upperLeft.y - lowerLeft.y;
    cameraZArea = upperRight.z - upperLeft.z;
}

// The view follows the window's shape, which full screen or a new window size may change in the sky, and its camera
// may widen after that.
bool FlyShootModel::IsCameraAreaStale() const {
    if (!thisCamera || !targetPos) {
        return false;
    }
    // Float noise below this does not cause a new measurement each frame.
    constexpr float kTolerance = 0.01f;
    // The view's width is compared with the z size and its height with the y size, as
    // SetCameraArea lays them out.
    const Vec2 view = thisCamera->ViewSizeAt(std::abs(cameraDeepth));
    return std::abs(view.x - cameraZArea) > kTolerance || std::abs(view.y - cameraYArea) > kTolerance;
}

std::optional<Rect> FlyShootModel::CoveredPixels(const Object& widget) {
    std::optional<Rect> covered;
    if (!widget.IsShown()) {
        return covered;
    }
    // A widget may be a point that places what it shows.
    widget.Visit(Hidden::Skip, [&covered](const Object& part) {
        const std::optional<Rect> pixels = UiProbe::ScreenRect(part);
        // Parts without an area are left out, or a bare anchor point would stretch the rectangle
        // to where it stands.
        if (pixels && pixels->Size().x > 0 && pixels->Size().y > 0) {
            covered = OnTheScreen::Around(covered, *pixels);
        }
        return true;
    });
    return covered;
}

std::optional<Rect> FlyShootModel::CoveredPixels(std::initializer_list<Ref<Object>> widgets) {
    std::optional<Rect> covered;
    for (const Ref<Object>& widget : widgets) {
        // Null entries and hidden widgets add nothing, so callers may pass optional parts
        // unchecked.
        const std::optional<Rect> pixels = widget ? CoveredPixels(*widget) : std::nullopt;
        if (pixels) {
            covered = OnTheScreen::Around(covered, *pixels);
        }
    }
    return covered;
}

std::optional<Rect> FlyShootModel::TopHudPixels() {
    if (!GamePanel::bePanelActive()) {
        return std::nullopt;
    }
    const GamePanel& hud = *GamePanel::self;
    // A boss's bar lies along the top beside them, so the corner begins at the bar's left end while it is shown.
    const Ref<Object> bossBar = hud.bossHp ? Ref<Object>(hud.bossHp->Owner()) : nullptr;
    return CoveredPixels({hud.taskTopShow, hud.pauseObj, bossBar});
}

List<FlyShootModel::CoveredCorner> FlyShootModel::HudCorners() const {
    List<CoveredCorner> corners;
    if (!thisCamera || !GamePanel::bePanelActive()) {
        return corners;
    }
    const GamePanel& hud = *GamePanel::self;
    const float depth = std::abs(cameraDeepth);
    // Pixels grow to the right and upward, so min is the corner of the rectangle that faces the
    // open sky. Carried to the plane's depth, it gives the z and y beyond which the HUD lies over
    // the sky.
    if (const std::optional<Rect> top = TopHudPixels()) {
        const Vec3 lowerLeft = thisCamera->ScreenToWorldPoint(Vec3(top->min, depth));
        corners.Add({lowerLeft.z, lowerLeft.y, true});
    }
    // The bottom rectangle faces the sky with its upper left corner instead. While the fly skill's
    // button is hidden, as in Fly_Idle, there is no bottom corner.
    if (const std::optional<Rect> bottom = CoveredPixels({hud.playerSkillBtn[GamePanel::kFlySkill]})) {
        const Vec3 upperLeft = thisCamera->ScreenToWorldPoint(Vec3(bottom->min.x, bottom->max.y, depth));
        corners.Add({upperLeft.z, upperLeft.y, false});
    }
    return corners;
}

void FlyShootModel::OnDisable() {
    if (Data::self) {
        Data::self->beFlyModel = false;
    }
    // Another instance may have taken over self by now, and must keep it.
    if (self == this) {
        self = nullptr;
    }
}

void FlyShootModel::SetFlyModel(FlyModelState state) {
    // FlyEnemyWave::Update waits for Fly_Run in this field, so calling SetFlyRun directly shows
    // the waves' object without starting them. Fly_Null and Fly_End are only recorded.
    curFlyModelState = state;
    switch (state) {
        case FlyModelState::Fly_Start:
            SetFlyStart();
            break;
        case FlyModelState::Fly_Idle:
            SetFlyIdle();
            break;
        case FlyModelState::Fly_Run:
            SetFlyRun();
            break;
        default:
            break;
    }
}

void FlyShootModel::SetFlyStart() {
    Data& data = *Data::self;
    data.beFlyModel = true;
    if (IsShowingHud()) {
        GamePanel& hud = *GamePanel::self;
        hud.flyShootPanel->Hide();
        hud.nomalPanel->Hide();
        // Nor may the ground's skills be fired on the way up.
        hud.playerSkillBtn[GamePanel::kTankSkill]->Hide();
        hud.playerSkillBtn[GamePanel::kPlaneSkill]->Hide();
    }
    FollowC& plane = FollowC::BringBackForSky();
    // The same flag decides in Update whether the escape dialog opens: it does so only for a plane
    // that takes the SetFlyModel branch.
    if (plane.isNoBossFly) {
        plane.SetState(PlaneState::ToSky);
    } else {
        plane.SetFlyModel();
    }
}

void FlyShootModel::SetFlyIdle() {
    if (IsShowingHud()) {
        GamePanel::self->flyShootPanel->Show();
        GamePanel::self->playerSkillBtn[GamePanel::kFlySkill]->Hide();
    }
}

void FlyShootModel::SetFlyRun() {
    // Showing the object enables FlyEnemyWave, whose OnEnable puts the waves back to the first
    // one.
    SetActiveIfAny(flyEnemyWave, true);
    FollowC::BringBackForSky().SetFlyControl(true);
    Data::self->beBtnDisable = false;
    SetActiveIfAny(flyCloud, true);
}

void FlyShootModel::SetChangeFlyBackGround() {
    // The sky's camera comes on before the ground's goes off.
    if (thisCamera) {
        thisCamera->Owner().Show();
    }
    SetActiveIfAny(BrackGroundCamera, true);
    SetActiveIfAny(brackGround, true);
    if (CameraMgr::self) {
        CameraMgr::self->Owner().Hide();
    }
    if (Player::self) {
        Player::self->Owner().Hide();
    }
    SoundEffectMgr::self->SetPlayBgAC(SoundEffectMgr::self->m_BG_Sky);
}

void FlyShootModel::HideTeachCamera() {
    if (self) {
        SetActiveIfAny(self->TeachCamera, false);
    }
}

void FlyShootModel::FlyPartnerIn() {
    FollowC& plane = FollowC::BringBackForSky();
    plane.ShowFlyComeInAni();
    plane.SetState(PlaneState::FlyShoot_Ready);
    if (IsShowingHud()) {
        GamePanel::self->SetFlyPanel(true);
        GamePanel::self->SetFlyStart();
    }
}

void FlyShootModel::Update() {
    // Done ahead of the beFlyModel check, so the area also follows the window before the flight
    // begins.
    if (IsCameraAreaStale()) {
        SetCameraArea();
    }
    if (!Data::self->beFlyModel) {
        return;
    }
    const FollowC* plane = FollowC::self.Pointer();
    // The flag is raised before the dialog opens and lowered only in OnEnable, so the dialog opens
    // once for each time the object is enabled.
    if (!BeInFlyShootModelOver && plane && plane->BeInFlyModelAni && plane->beChangeFlyAniOver && !plane->isNoBossFly) {
        BeInFlyShootModelOver = true;
        PanelStoryDialog::OpenPanel(Data::self->selectChapterI, DialogPath::Path_WqEscape);
    }
    if (isAccelerate && Tool::time >= endAccelerateTm) {
        SetAccelerateMode(false, 0);
        WDebug::WLog("加速结束了");
    }
}

void FlyShootModel::SetAccelerateMode(bool isOn, float accelerateTm) {
    if (isOn && isAccelerate) {
        return;  // a second pickup does not lengthen the first
    }
    // Set before the factors go out, as spawns and the distance goal read this flag by themselves.
    // Switching off while no speed-up runs still sends normal speed to everything.
    isAccelerate = isOn;
    if (isOn) {
        StartAccelerate(accelerateTm);
    } else {
        EndAccelerate();
    }
}

void FlyShootModel::StartAccelerate(float accelerateTm) {
    // A pickup of 5 seconds at time 40 ends at the first Update from 45 on; another one at 43
    // changes nothing.
    endAccelerateTm = Tool::time + accelerateTm;
    if (FollowC::self) {
        FollowC::self->SetCanShoot(false);
        FollowC::self->SetState(PlaneState::AccelerateReady);
    }
    Data::self->beBtnDisable = true;
    HandOnSpeed(offsetAdd, pathSpeedAdd, spawnWaveAdd);
}

// The plane may not have reached its dash yet, or may have left it for a trial: whatever it is doing, it must not be
// left in the dash with its gun off.
void FlyShootModel::EndAccelerate() {
    HandOnSpeed(kNormalSpeed, kNormalSpeed, kNormalSpeed);
    SetActiveIfAny(accelerateEffect, false);
    FollowC* plane = FollowC::self.Pointer();
    if (!plane) {
        return;
    }
    SetActiveIfAny(plane->accelerateEffect, false);
    if (plane->MyHPTF) {
        plane->MyHPTF->SetLocalScale(1.0f);
    }
    const PlaneState state = plane->curStateType;
    // A trial keeps its own state and gun setting; only the buttons are given back.
    if (state == PlaneState::FlyShoot_Try) {
        Data::self->beBtnDisable = false;
        return;
    }
    // Outside the dash and its run-up the plane's state is left alone, or it would be pulled into
    // attacking from whatever it is doing.
    if (state != PlaneState::Accelerate && state != PlaneState::AccelerateReady) {
        return;
    }
    plane->isStandBy = false;
    plane->SetCanShoot(true);
    Data::self->beBtnDisable = false;
    if (plane->tolk) {
        plane->tolk->SetStateType(PlaneTolk::StateType::Pose);
    }
    plane->SetState(PlaneState::FlyShoot_Attack);
    plane->BeInvincible = true;
    // The plane may be gone when the delay ends, so the callback holds a Ref and checks it rather
    // than keeping the raw pointer.
    Tool::SetCoroutine(
        *plane,
        [plane = FollowC::self] {
            if (plane) {
                plane->BeInvincible = false;
            }
        },
        kInvincibleAfterSpeedUp);
}

void FlyShootModel::HandOnSpeed(float backGroundAdd, float pathAdd, float waveAdd) {
    for (const Ref<ChangeMaterialOffest>& offset : backGroundOffset) {
        if (offset) {
            offset->SetDoubleSpeed(backGroundAdd);
        }
    }
    // This loop and the two after it walk copies, so a call that adds to or removes from the
    // shared list, as RemoveFromCoinSpawn does, cannot upset the iteration.
    for (const Ref<Biont>& enemy : List<Ref<Biont>>(Data::self->curSkyEnemyBionts)) {
        if (enemy) {
            enemy->SetDoubleSpeed(pathAdd);
        }
    }
    for (const Ref<IAttract>& attract : List<Ref<IAttract>>(Data::self->attracts)) {
        if (attract) {
            attract->SetDouble(pathAdd);
        }
    }
    for (const Ref<CoinSpawn>& coinSpawn : List<Ref<CoinSpawn>>(coinSpawns)) {
        if (coinSpawn) {
            coinSpawn->SetDoubleSpeed(pathAdd);
        }
    }
    if (flyEnemyWave) {
        if (const Ref<FlyEnemyWave> waves = flyEnemyWave->Get<FlyEnemyWave>()) {
            // The waves keep the factor for sub-waves that start later, as well as passing it to
            // the running one.
            waves->SetDoubleSpeed(waveAdd);
        }
    }
}

void FlyShootModel::AddToCoinSpawn(Ref<CoinSpawn> coinSpawn) {
    // A spawner is listed once however often it registers, so it gets each factor once.
    if (!coinSpawns.Contains(coinSpawn)) {
        coinSpawns.push_back(coinSpawn);
    }
}

void FlyShootModel::RemoveFromCoinSpawn(Ref<CoinSpawn> coinSpawn) {
    coinSpawns.Remove(coinSpawn);
}

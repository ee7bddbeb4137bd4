// The plane as the ship that the player steers in the fly mode: the climb behind the clouds, the drag steering inside
// the play area, the gun and the skill, and the viruses that cling to it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/fly/Hazards.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "flow/boot/GamePlayers.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "player/weapons/FollowCFlySkill.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

namespace {

constexpr float kCloudSwitchTime = 0.1f;  // of the cloud's clip, when the sky takes over
constexpr float kShortStep = 0.1f;        // a step this short is a finger held still
constexpr float kStillWait = 0.5f;        // a finger held still skips one frame in this time
constexpr float kAreaMargin = 1;
constexpr float kOutlinePixels = 3;          // round an actor's picture
constexpr float kOutlineScreenHeight = 720;  // on a screen this high
constexpr float kShakeOffAll = 100000;

using PlaneState = FollowC::StateEnum;

/// How far the plane reaches from its position, below and behind it (`low`) and above and ahead of it (`high`), and at
/// least the area's margin: its body, so that what can be hit stays in sight, and its picture above, below and behind
/// it, which would otherwise show cut at the top, the bottom or the left of the screen. Ahead only the body counts: the
/// fights of the sky are laid out for a plane whose nose may leave the screen at the right.
struct Reach {
    Vec3 low{kAreaMargin};
    Vec3 high{kAreaMargin};

    /// Takes in a box around the place.
    void Include(const Bounds& bounds, Vec3 place) {
        if (bounds.IsEmpty()) {
            return;
        }
        low = glm::max(low, place - bounds.min);
        high = glm::max(high, bounds.max - place);
    }
};

/// How far around its place the plane's picture shows, as the sky's camera would show it with the plane moved to `at`,
/// in units of the play area, which is measured at the plane's depth: its wings, nearer to the camera, show larger
/// than they are there, and the more so the farther from the middle of the view. The points of its models are taken,
/// not boxes around them, which would reach well beyond a tilted wing or tail; the outline drawn round them is added.
Bounds PictureAsShown(const FlyShootModel& mode, const std::vector<FollowC::PicturePart>& parts, Vec3 place, Vec3 at) {
    Bounds shown;
    if (!mode.thisCamera) {
        return shown;
    }
    const Camera& camera = *mode.thisCamera;
    const Vec3 middle = camera.WorldToViewportPoint(at);
    const Vec3 moved = at - place;
    for (const FollowC::PicturePart& part : parts) {
        if (!part.model || !part.model->Owner().IsShown()) {
            continue;
        }
        const Mat4& placement = part.model->Owner().WorldMatrix();
        for (const Vec3& point : part.points) {
            const Vec3 offset = camera.WorldToViewportPoint(Vec3(placement * Vec4(point, 1)) + moved) - middle;
            shown.Include(Vec3(0, offset.y * mode.cameraYArea, offset.x * mode.cameraZArea));
        }
    }
    if (!shown.IsEmpty()) {
        const Vec2 screen = Screen::Size();
        const float outline = kOutlinePixels / kOutlineScreenHeight;
        const Vec3 around{0, outline * mode.cameraYArea, outline * screen.y / screen.x * mode.cameraZArea};
        shown = {shown.min - around, shown.max + around};
    }
    return shown;
}

Reach PlaneReach(FollowC& plane, const FlyShootModel& mode, const std::vector<FollowC::PicturePart>& parts, Vec3 at) {
    Reach reach;
    const Vec3 place = plane.Owner().Position();
    if (const Ref<CapsuleCollider> body = plane.GetCapsuleCollider()) {
        reach.Include(body->WorldBounds(), place);
    }
    Bounds shown = PictureAsShown(mode, parts, place, at);
    if (!shown.IsEmpty()) {
        // The nose's side: the plane flies onward, to the right, unless it has been turned round.
        (plane.IsToLeft() ? shown.min.z : shown.max.z) = 0;
        reach.Include(shown, Vec3(0));
    }
    return reach;
}

/// Keeps a value between the ends of a side, or in its middle when the side is too short for the body.
float KeepInside(float value, float low, float high) {
    if (low > high) {
        return (low + high) / 2;
    }
    return std::clamp(value, low, high);
}

/// Out from under a corner that the HUD covers, where the plane could be hit unseen: it is stopped at the corner's side
/// or at its edge towards the middle, whichever it has gone less far past, as at a wall.
void KeepOutOfCorner(Vec3& place, const Reach& reach, const FlyShootModel::CoveredCorner& corner) {
    const float pastSide = place.z + reach.high.z - corner.fromZ;
    const float pastEdge =
        corner.isTop ? place.y + reach.high.y - corner.edgeY : corner.edgeY - (place.y - reach.low.y);
    if (pastSide <= 0 || pastEdge <= 0) {
        return;
    }
    if (pastSide < pastEdge) {
        place.z -= pastSide;
    } else {
        place.y += corner.isTop ? -pastEdge : pastEdge;
    }
}

/// Where the plane is kept, in the play area and out from under the HUD's corner, with that reach.
Vec3 KeptInside(Vec3 place, const Reach& reach, const FlyShootModel& mode) {
    place.z = KeepInside(place.z, mode.cameraLimitZ + reach.low.z, mode.cameraLimitZ + mode.cameraZArea - reach.high.z);
    place.y = KeepInside(place.y, mode.cameraLimitY + reach.low.y, mode.cameraLimitY + mode.cameraYArea - reach.high.y);
    for (const FlyShootModel::CoveredCorner& corner : mode.HudCorners()) {
        KeepOutOfCorner(place, reach, corner);
    }
    return place;
}

}  // namespace

FollowC& FollowC::BringBackForSky() {
    if (!self) {
        const Data& data = *Data::self;
        const Vec3 beside = Player::self->Owner().Position();
        GamePlayers::self->followCs[data.curFollowCI]->Copy(beside, kNoRotation);
        self->isStandBy = false;
    }
    return *self;
}

void FollowC::SetFlyModel() {
    if (normalAttack) {
        normalAttack->Hide();
    }
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_FlyToSky);
    SetState(StateEnum::FlyShoot_Fly);
    if (FlyShootModel::self && FlyShootModel::self->targetPos) {
        Owner().SetPosition(FlyShootModel::self->targetPos->Position());
    }
    if (!flyChangeAniCloud && Data::self->FlyModelChangeAni) {
        const Ref<Object> cloud = Data::self->FlyModelChangeAni->Copy(Owner());
        flyChangeAniCloud = cloud->GetInChildren<Animator>();
    }
    if (flyChangeAniCloud) {
        flyChangeAniCloud->Owner().Show();
        // The clouds fill the screen while they hide the change of scene; a bar drawn over them would hang in the air.
        GiveUpHpBar();
    }
    if (!Data::self->isDirectStart && GamePanel::self) {
        GamePanel::self->taskTopShow->Hide();
        GamePanel::self->pauseObj->Hide();
    }
}

void FollowC::ShowFlyComeInAni() {
    if (FlyComeInAni) {
        Data::self->objectPool->SetSpawn(FlyComeInAni, Owner().Position(), kNoRotation)->Show();
    }
}

void FollowC::SetFlySkill() {
    if (!flySkill || Data::self->beBtnDisable) {
        return;
    }
    flySkill->SetFlySkill();
    BeInvincible = true;
}

void FollowC::SetFlyControl(bool hasControl) {
    BeControlMove = hasControl;
    if (!hasControl) {
        movePosList.clear();  // a drag from before must not carry it off when control comes back
    }
    SetCanShoot(hasControl);
    SetState(hasControl ? StateEnum::FlyShoot_Attack : StateEnum::FlyShoot_Idle);
}

void FollowC::SetCanShoot(bool canShoot) {
    if (flyShoot) {
        flyShoot->SetActive(canShoot);
    }
}

// Steering

void FollowC::UpdateFlyTouchMove() {
    if (isDead) {
        return;
    }
    UpdateCloud();
    const FlyShootModel* mode = FlyShootModel::self.Pointer();
    if (!mode || mode->curFlyModelState != FlyModelState::Fly_Run || !BeControlMove) {
        return;
    }
    if (const Ref<Rigidbody> body = Get<Rigidbody>(); body && body->velocity != kZero) {
        body->velocity = kZero;
    }
    UpdateTouchMove();
    DoMoveTouch();
    AdjustPostion();
}

void FollowC::UpdateCloud() {
    if (!flyChangeAniCloud || !flyChangeAniCloud->Owner().IsActive()) {
        return;
    }
    const float played = flyChangeAniCloud->CurrentState().normalizedTime;
    if (!beChangeFlyAni && played > kCloudSwitchTime) {
        beChangeFlyAni = true;
        if (FlyShootModel::self) {
            FlyShootModel::self->SetChangeFlyBackGround();
        }
    }
    if (played >= 1) {
        beChangeFlyAniOver = true;
        flyChangeAniCloud->Owner().Hide();
        TakeHpBar();
    }
}

void FollowC::UpdateTouchMove() {
    if (!Settings::touchInput) {
        if (Input::MouseHeld()) {
            SetFlyShootModelMove(Input::MousePosition());
        } else {
            ResetTouch();
        }
        return;
    }
    const int count = Input::TouchCount();
    isBeTouch = false;
    const bool isChange = (lastTouchCount == 2 && count == 1) || (lastTouchCount == 1 && count == 2) ||
                          (lastTouchCount == 0 && count == 1);
    if (isChange) {
        isBeTouch = true;
        ResetTouch();
    }
    lastTouchCount = count;
    if (count > 0 && !isBeTouch) {
        SetFlyShootModelMove(Input::Touches().front().position);
    }
}

void FollowC::ResetTouch() {
    if (beTouchPoint) {
        lastTouch = kZero;
        nowTouch = kZero;
    }
    beTouchPoint = false;
}

// The point under the finger on the upright plane through the ship, which faces the camera. The ray meets that plane
// where it has come as far along x as the ship is from the camera; a level camera gives the same point as measuring
// the ray's angles, and a tilted one keeps drags upward going upward.
void FollowC::SetFlyShootModelMove(Vec2 screenPoint) {
    const Ref<Camera> camera = CameraMgr::self->thisCamera;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const float planeX = Owner().Position().x;
    if (std::abs(ray.direction.x) < kShortStep * kShortStep) {
        return;  // a ray along the plane meets it nowhere
    }
    const Vec3 point = WithX(ray.At((planeX - ray.origin.x) / ray.direction.x), planeX);
    beTouchPoint = true;
    const bool isFirst = lastTouch == kZero;
    lastTouch = nowTouch;
    nowTouch = point;
    if (!isFirst) {
        movePosList.push_back(nowTouch - lastTouch);
    }
}

void FollowC::DoMoveTouch() {
    if (movePosList.empty()) {
        curFlyMoveSpeed = flyMoveSpeed;  // each drag starts slow again
        stayNoMove = 0;                  // and a finger held still before does not count toward it
        return;
    }
    if (IsHeldStill()) {
        return;
    }
    curFlyMoveSpeed += flyMoveASpeed * Tool::deltaTime;
    const float budget = curFlyMoveSpeed * Tool::deltaTime;
    float used = 0;
    while (!movePosList.empty() && Length(movePosList.front()) < budget - used) {
        const Vec3 step = movePosList.front();
        MoveBy(step);
        used += Length(step);
        movePosList.erase(movePosList.begin());
    }
    if (movePosList.empty()) {
        return;
    }
    const Vec3 part = Normalized(movePosList.front()) * (budget - used);
    MoveBy(part);
    movePosList.front() -= part;
}

bool FollowC::IsHeldStill() {
    if (Length(movePosList.front()) >= kShortStep) {
        stayNoMove = 0;
        return false;
    }
    stayNoMove += Tool::deltaTime;
    if (stayNoMove < kStillWait) {
        return false;
    }
    stayNoMove = 0;
    return true;
}

void FollowC::MoveBy(Vec3 step) {
    if (curStateType == StateEnum::Accelerate) {
        step.z = 0;  // in the dash it only climbs or dives
    }
    const float share = 1 - static_cast<float>(virusBuffs.size()) * reduceSpeed;
    Owner().SetPosition(Owner().Position() + step * share);
    flyDis += Length(step) * share;
    if (!virusBuffs.empty() && flyDis >= disToReduceTm) {
        flyDis = 0;
        if (virusBuffs.front()) {
            virusBuffs.front()->ReduceTm(reduceTmVal);
        }
    }
}

const std::vector<FollowC::PicturePart>& FollowC::PictureParts() {
    const List<Ref<Model>> models = Owner().GetAllInChildren<Model>();
    const bool isKnown = std::ranges::equal(models, pictureParts, {}, {}, &PicturePart::model);
    if (!isKnown) {
        pictureParts.clear();
        for (const Ref<Model>& model : models) {
            PicturePart part{model, {}};
            for (const Vertex& vertex : model->ReadMesh().vertices) {
                part.points.push_back(vertex.position);
            }
            pictureParts.push_back(std::move(part));
        }
    }
    return pictureParts;
}

void FollowC::AdjustPostion() {
    const FlyShootModel& mode = *FlyShootModel::self;
    const Vec3 place = Owner().Position();
    const std::vector<PicturePart>& parts = PictureParts();
    // How far the picture reaches depends on where it is shown, so it is measured again where the plane is kept.
    Vec3 kept = place;
    for (int pass = 0; pass < 2; ++pass) {
        kept = KeptInside(place, PlaneReach(*this, mode, parts, kept), mode);
    }
    Owner().SetPosition(kept);
}

// Viruses

void FollowC::SetVirusBuff(Ref<VirusBuff> virus) {
    if (static_cast<int>(virusBuffs.size()) >= maxBuffNum) {
        return;
    }
    if (virusBuffs.empty()) {
        flyDis = 0;
    }
    virusBuffs.push_back(virus);
}

void FollowC::RemoveVirusBuff(Ref<VirusBuff> virus) {
    virusBuffs.Remove(virus);
}

int FollowC::GetBuffTarget() const {
    for (int index = 0; index < static_cast<int>(buffPoints.size()); ++index) {
        const bool isTaken = std::ranges::any_of(
            virusBuffs, [&](const Ref<VirusBuff>& virus) { return virus && virus->buffIndex == index; });
        if (!isTaken) {
            return index;
        }
    }
    return -1;
}

void FollowC::RemoveAllVirus() {
    for (const Ref<VirusBuff>& virus : virusBuffs.Copy()) {
        if (virus) {
            virus->ReduceTm(kShakeOffAll);
        }
    }
}

/*
 * Runs the plane that flies along with the tank: its entry, its states, its place in the view and
 * its turns. Enabling it loads the saved hit points, sets it off from its follow place and enters
 * Come. State changes then go through SetState, which closes a running attack and refuses to leave
 * Dead. Positions and directions are measured along x or z, as Data's isPlayerTrunX says.
 */
#include "player/plane/FollowC.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "framework/effects/TurnRed.h"
#include "player/plane/PlaneTolk.h"
#include "player/tank/Player.h"
#include "player/weapons/FollowCFlySkill.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "world/camera/CameraMgr.h"

ENUM(FollowC::StateEnum, None, Come, Stand, MoveToAttack, Follow, AwayEnemy, MoveToAnotherSide, AttackStay, Attack,
     Hurt, SpecialHurt, SpecialStand, Dead, MoveToPlayer, FlyShoot_In, FlyShoot_Ready, FlyShoot_Idle, FlyShoot_Attack,
     FlyShoot_Hurt, FlyShoot_Try, AccelerateReady, Accelerate, FlyShoot_Fly, Rotate, ToSky);

REGISTER(FollowC, Biont,
         FIELDS(id, distanceWithHero, standHightVal, EnterPosZ, CanAttackDis, FoundMonsterDis, LockSceneDis,
                normalAttack, followCskill, shootpoint, perShootTime, ShootNumToMissile, skillEffect,
                ContrlSkillCanMoveTime, skillTalkAudio, skillAudioClip, HpWarningNum, BloodBarHeight, barOver, turnRed,
                greatHurtAudio, hurtAcCD, deadAudioClip, reviveAC, bodies, flyEffect, flyEffect2, PlaneDeadBom,
                relifeeffect, shieldEffect, accelerateEffect, tryflyeffect, attractR, flyShoot, flyMoveSpeed,
                flyMoveASpeed, FlyComeInAni, flySkill, buffPoints, disToReduceTm, reduceTmVal, reduceSpeed, maxBuffNum),
         STATE(self, curStateType, level, isStandBy, bePlayerInSkill, existShootBiont, attackTimes, isAttract,
               isShielding, shieldVal, BeControlMove, BeInFlyModelAni, beChangeFlyAniOver, curFlyMoveSpeed),
         CALLS(SetState, DoControlSkill, Relife, SetShield, SetAttract, SetReceiveAttack));

namespace {

constexpr float kWreckHpShare = 0.1f;  // what a plane that was left destroyed starts with
constexpr float kParkingHeight = 1000;

// Touches the object only when its state differs, since the trail asks for this every frame.
void SetActiveIfAny(const Ref<Object>& object, bool isActive) {
    if (object && object->IsActive() != isActive) {
        object->SetActive(isActive);
    }
}

}  // namespace

void FollowC::OnLoaded(const Json& source) {
    // The id indexes the saved plane records in SetInit, so it must be in range before the plane
    // is enabled.
    if (id < 0 || id >= Data::MaxFollowC) {
        source.Fail("a plane's id is its role index");
    }
    if (!Has<CapsuleCollider>() || !normalAttack || !followCskill || !skillEffect) {
        source.Fail("a plane needs a CapsuleCollider, a normalAttack, a followCskill and a skillEffect");
    }
    if (CanAttackDis <= static_cast<float>(standHightVal)) {
        source.Fail("CanAttackDis must exceed standHightVal, or no place in range is shallow enough to fire from");
    }
}

void FollowC::OnCreate() {
    self = this;
    GetAnimator();
    // The centre is scaled once, by x alone, and later added to the position without turning with
    // the plane.
    capsuleColliderCenterV3 = GetCapsuleCollider()->center * Owner().LocalScale().x;
    tolk = Owner().GetInChildren<PlaneTolk>();
}

void FollowC::OnEnable() {
    player = Player::self;
    // Must come before SetState below: it resets the state to None, and a plane disabled while
    // Dead would otherwise refuse to enter Come.
    SetInit();
    BeInFlyModelAni = false;
    BeControlMove = false;
    beChangeFlyAniOver = false;
    isNoBossFly = false;
    Owner().SetPosition(GetFollowPos() + kForward * EnterPosZ);
    SetState(StateEnum::Come);
}

void FollowC::OnDisable() {
    GiveUpHpBar();
    // A merge or a trial may take it away while it falls, and the end of its fall is what frees the buttons.
    if (isDead && Data::self) {
        Data::self->beBtnDisable = false;
    }
    // The cloud has an owner of its own, which is destroyed here along with the plane's stay.
    if (flyChangeAniCloud) {
        flyChangeAniCloud->Owner().Destroy();
    }
}

void FollowC::SetInit() {
    BeInvincible = false;
    isTryFly = false;
    existShootBiont = nullptr;
    isStandBy = true;
    isDead = false;
    isAttract = false;
    bePlayerInSkill = false;
    isCanPlayHurtAC = true;
    attractTm = 0;
    curFlyMoveSpeed = flyMoveSpeed;
    attackTm = 0;
    curStateType = StateEnum::None;

    const Data::SavePlayer& saved = Data::self->_saveFollowC[id];
    // A plane saved with nothing left still starts with a tenth: 0 of 500 gives 50. The saved
    // record itself is not changed here.
    curHp = saved.Hp > 0 ? saved.Hp : ToInt(static_cast<float>(saved.MaxHp) * kWreckHpShare);
    maxHp = saved.MaxHp;
    level = GameDataSave::GetLevel(RoleType::T_Plane, id);
    if (!Data::self->isDirectStart) {
        TakeHpBar();
    }

    SetCanShoot(false);
    if (turnRed) {
        turnRed->SetTurnInit();
    }
    SetActiveIfAny(accelerateEffect, false);
    SetActiveIfAny(shieldEffect, false);
}

void FollowC::Update() {
    // SetInit leaves the plane on standby, so nothing below runs until that flag is cleared, nor
    // while the level camera is off.
    if (isStandBy || !CameraMgr::self || !CameraMgr::self->thisCamera->IsEnabled()) {
        return;
    }
    if (Data::self->beFlyModel) {
        // Refreshed before the touch move, so in fly mode the centre is the one from before this
        // frame's move.
        bodyCenterV3 = Owner().Position() + capsuleColliderCenterV3;
        UpdateFlyTouchMove();
    }
    UpdateAttract();
    UpdateShield();
    // Comes after the movement and attraction updates, so a win in fly mode has the last word on
    // shooting in this method.
    if (Data::self->beFlyModel && Data::self->isGameWin) {
        SetCanShoot(false);
    }
    ShowTrail();
}

void FollowC::ShowTrail() {
    const bool isToLeft = IsToLeft();
    SetActiveIfAny(flyEffect, !isToLeft);
    SetActiveIfAny(flyEffect2, isToLeft);
}

void FollowC::SetBody(bool isShown) {
    for (const Ref<Object>& body : bodies) {
        body->SetActive(isShown);
    }
}

// Dead is final here; only SetInit, which writes the field directly, leads out of it. Entering
// Attack from Attack ends the old attack and begins a new one.
void FollowC::SetState(StateEnum state) {
    if (curStateType == StateEnum::Dead) {
        return;
    }
    if (curStateType == StateEnum::Attack) {
        EndAttack();
    }
    SetAnimParam(state);
}

void FollowC::SetAnimParam(StateEnum state) {
    if (state == StateEnum::Attack) {
        // Runs while curStateType still holds the state being left.
        BeginAttack();
    }
    if (myAnimator) {
        // The animator gets the enum's number, so reordering StateEnum would select other
        // animations.
        myAnimator->SetInteger("StateI", static_cast<int>(state));
    }
    curStateType = state;
}

void FollowC::SetPlayerTarget(Ref<Player> target) {
    player = target;
}

// The offset is in the tank's own space, so the place turns with the tank. With no tank the plane
// stays where it is.
Vec3 FollowC::GetFollowPos() {
    if (!player) {
        return Owner().Position();
    }
    const Vec3 along = Data::self->isPlayerTrunX ? kRight : kForward;
    return KeptInView(player->Owner().TransformPoint(along * static_cast<float>(distanceWithHero) +
                                                     kUp * static_cast<float>(standHightVal)));
}

// Shifts a wanted place along the level's axis so that the plane's whole picture fits between the
// ends of the view. It measures how far the shown models reach from the present position, and
// assumes the same reach at the new place. The other two coordinates are kept.
Vec3 FollowC::KeptInView(Vec3 place) {
    if (!CameraMgr::self || !CameraMgr::self->isFindTarget || !CameraMgr::self->thisCamera->IsEnabled()) {
        return place;
    }
    const bool alongX = Data::self->isPlayerTrunX;
    const int axis = alongX ? 0 : 2;
    const auto [viewLow, viewHigh] = CameraMgr::self->ViewEnds(alongX);
    const float position = Owner().Position()[axis];
    // The boxes round its models reach farther than the picture does, and cost little: most of the time they show
    // that it is well inside the view, and only then are the points of the models looked at.
    Bounds boxes;
    for (const PicturePart& part : PictureParts()) {
        if (part.model->Owner().IsShown()) {
            boxes.Include(part.model->WorldBounds());
        }
    }
    if (boxes.IsEmpty()) {
        return place;
    }
    // The reach on each side is carried over to the wanted place; if even the boxes fit there, no
    // clamping is needed.
    if (viewLow <= place[axis] - (position - boxes.min[axis]) &&
        place[axis] + (boxes.max[axis] - position) <= viewHigh) {
        return place;
    }
    float lowest = kInfinity;
    float highest = -kInfinity;
    for (const PicturePart& part : PictureParts()) {
        if (!part.model->Owner().IsShown()) {
            continue;
        }
        const Mat4& placement = part.model->Owner().WorldMatrix();
        for (const Vec3& point : part.points) {
            const float along = (placement * Vec4(point, 1))[axis];
            lowest = std::min(lowest, along);
            highest = std::max(highest, along);
        }
    }
    // With a view from 0 to 20, the plane at 10 and its picture from 7 to 12, the place may lie
    // from 3 to 18, so 19 becomes 18. A picture longer than the view makes low exceed high, and is
    // centred instead.
    const float low = viewLow + (position - lowest);
    const float high = viewHigh - (highest - position);
    place[axis] = low <= high ? std::clamp(place[axis], low, high) : (low + high) / 2;
    return place;
}

bool FollowC::IsToLeft() const {
    return Dot(Data::self->isPlayerTrunX ? Owner().Right() : Owner().Forward(), kForward) < 0;
}

// Gives a unit direction along the level's axis, picked by the way the plane faces, however it is
// tilted.
Vec3 FollowC::ReturnRotate() const {
    const Vec3 onward = Data::self->isPlayerTrunX ? -kRight : kForward;
    return IsToLeft() ? -onward : onward;
}

float FollowC::HorizontalDistanceTo(Vec3 point) const {
    const Vec3 offset = point - Owner().Position();
    return std::abs(Data::self->isPlayerTrunX ? offset.x : offset.z);
}

// Reads the tank's position without a check, so a player must be set.
bool FollowC::CheckLockScreen() const {
    return HorizontalDistanceTo(player->Owner().Position()) >= LockSceneDis;
}

// Runs the action at once if the target is ahead, otherwise keeps it and enters Rotate. The x
// difference is dropped before the test, and a target exactly abreast also counts as needing a
// turn.
void FollowC::SetRotate(Vec3 targetPos, std::function<void()> action) {
    actionAfterRotate = action;
    const Vec3 toTarget = WithX(targetPos - Owner().Position(), 0);
    if (Dot(toTarget, Owner().Forward()) > 0) {
        action();
        return;
    }
    rotateTarget = targetPos;
    SetState(StateEnum::Rotate);
}

void FollowC::TurnThenEnter(Vec3 targetPos, StateEnum next) {
    SetRotate(targetPos, [this, next] { SetState(next); });
}

void FollowC::SetPlayerInSkill(bool isInSkill) {
    // The move below is relative, so a repeated call would lift or lower the plane twice. From
    // height 30 it goes to 1030 and comes back to 30.
    if (isInSkill == bePlayerInSkill) {
        return;
    }
    bePlayerInSkill = isInSkill;
    Owner().MoveBy(kUp * (isInSkill ? kParkingHeight : -kParkingHeight));
    if (isInSkill) {
        existShootBiont = nullptr;
        // Standing also ends an attack in progress. Coming back sets no state, so the plane goes
        // on from the one it has.
        SetState(StateEnum::Stand);
    }
}

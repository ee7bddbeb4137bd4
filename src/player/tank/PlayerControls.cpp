// What the stick, the buttons and the keys do to the tank.

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "hud/GamePanel.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"
#include "world/paths/WalkPathControl.h"

namespace {

// The animator's parameter "Forward", which is negative in reverse.
constexpr std::string_view kGait = "Forward";
constexpr float kWalking = 1;
constexpr float kRunning = 2;

constexpr float kSkillMoveSeconds = 0.1f;
constexpr float kSkillReturnSeconds = 0.05f;
constexpr float kSkillHeightShare = 0.1f;  // of the view
constexpr float kGoldMechPitch = 30;
constexpr float kGoldMechYaw = 90;

}  // namespace

void Player::SetCheckKeyboard() {
    if (Data::self->beBtnDisable) {
        return;
    }
    // Without the menus there may be no HUD to let go of the controls.
    const bool isOnItsOwn = Data::self->isDirectStart;
    const bool wasSteered = isKeyBoardControl;
    isKeyBoardControl = Input::KeyHeld(Key::A) || Input::KeyHeld(Key::D);
    if (wasSteered && !isKeyBoardControl) {
        // Let go, the tank no longer stands at the fence: the next press finds out afresh where it is.
        isTurnedAtFence = false;
    }
    if (isKeyBoardControl) {
        SetControlMove(true, !Input::KeyHeld(Key::A));
    } else if (wasSteered && isOnItsOwn) {
        Halt();
        isMove = false;
    }
    if (Input::KeyHeld(Key::J) || isOnItsOwn) {
        SetControlAttack(Input::KeyHeld(Key::J));
    }
    if (isDead) {
        return;
    }
    // Over the HUD the key is its skill button's, which keeps the cooldown.
    if (Input::KeyReleased(Key::Digit1) && !GamePanel::bePanelActive()) {
        SetControlSkill(0);
    }
    // Whatever holds the tank, such as its drive-in, would never come to its end and let go.
    if (Input::KeyPressed(Key::Space) && !IsDisControl && CanStartSpecialAttack()) {
        SetState(StateEnum::SpecialAttack);
    }
}

void Player::SetControlMove(bool isDown, bool isRight) {
    const bool canDrive = curStateType == StateEnum::Move || curStateType == StateEnum::Attack;
    if (canDrive && !Data::self->isGameOver) {
        isMove = isDown;
        isMoveRight = isRight;
        const bool isFree = isDown && !IsDisControl && !Data::self->IsPlayerInSkill;
        // Once turned, it stands: a tank that the fence stops short of the door would else drive again at once.
        const bool isAtFence = isTurnedAtFence || IsHeldAhead();
        isTurnedAtFence = isFree && isRight && IsInLockedFight() && isAtFence && IsOnlyBehindToShoot();
        if (isTurnedAtFence) {
            FaceBack();
        } else if (isFree && CheckCanMove()) {
            Drive(isRight);
        } else if (isFree && IsInLockedFight()) {
            // Held against the view's edge or a boss, it still faces where it is held, as it would drive: turned
            // round to what came up behind, it else stood with its back to the monsters that then came in ahead.
            Halt();
            SetRotation(isRight);
        } else {
            Halt();
        }
    }
    SetAttackGunRotation();
}

void Player::Drive(bool isRight) {
    // In a locked fight the tank turns round; on the open road it backs up.
    const bool turnsRound = IsInLockedFight();
    if (turnsRound) {
        SetRotation(isRight);
    }
    const bool isForward = turnsRound || isRight;
    const float sign = isForward ? 1 : -1;

    isRun = curStateType != StateEnum::Attack;
    curMoveSpeed = sign * (isRun ? RunSpeed : WalkSpeed);
    myAnimator->SetFloat(kGait, sign * (isRun ? kRunning : kWalking));
    if (!isRun && BeTransformRobot) {
        SetAttackPose(isForward ? AttackPose::Forward : AttackPose::Back);
    }
    drivenFrom = Owner().Position();
    Owner().Translate(kForward * curMoveSpeed * Tool::deltaTime);
    beMoveIng = true;
    if (!IsLoopSoundPlaying()) {
        PlayLoopSound(moveAC);
    }
}

// In a locked fight the tank held forward drives through the monsters to the far fence, and they come up behind it.
// Held there with nothing left ahead to shoot, it turns round to them and stands, as the back key would turn it.
bool Player::IsHeldAhead() const {
    // Short of half a step, the fence held it.
    const float step = std::abs(curMoveSpeed) * Tool::deltaTime;
    const bool isStopped = beMoveIng && Distance(Owner().Position(), drivenFrom) < step / 2;
    return isStopped || !CheckCanMove();
}

void Player::FaceBack() {
    Halt();
    SetRotation(false);
}

void Player::Halt() {
    isRun = false;
    beMoveIng = false;
    curMoveSpeed = 0;
    if (!isGuideMove) {
        myAnimator->SetFloat(kGait, 0);
    }
    if (BeTransformRobot) {
        SetAttackPose(AttackPose::Standing);
    }
}

void Player::SetIdle() {
    myAnimator->SetFloat(kGait, 0);
    if (BeTransformRobot) {
        SetAttackPose(AttackPose::Standing);
    }
}

void Player::SetRotation(bool IsRight) {
    if (isLookRight == IsRight) {
        return;
    }
    isLookRight = IsRight;
    Owner().SetEulerAngles({0, IsRight ? 0 : 180, 0});
    // Mirrored, so that it still shows the camera its face.
    const Vec3 scale = MyTFBody->LocalScale();
    SetBodyScale(WithX(scale, -scale.x));
}

void Player::SetControlAttack(bool isDown) {
    isAttack = isDown && !IsDisControl && !Data::self->isGameOver && !Data::self->isGameWin;
}

bool Player::CanUseSkill() const {
    const Data& data = *Data::self;
    if (data.IsPlayerInSkill || data.isGameWin || data.isGameOver || IsDisControl || isGuideMove) {
        return false;
    }
    if (curStateType == StateEnum::HardHurt || curStateType == StateEnum::SpecialAttack) {
        return IsSkillLessonOpen();
    }
    return curStateType != StateEnum::Dead && curStateType != StateEnum::Skill;
}

bool Player::SetControlSkill(int i) {
    if (!CanUseSkill()) {
        return false;
    }
    if (IsHaveSkillAnima && IsHaveSpecialAttack) {
        SetState(StateEnum::SkillPre);
    } else {
        IsDisControl = true;
        After(MySkill[i].delay, [this, i] {
            IsDisControl = false;
            if (IsHaveSkillAnima) {
                SetState(StateEnum::Skill);
            } else {
                MySkill[i].SkillTF->Show();
            }
        });
    }
    SetDriver(CarTolk::StateType::Skill);
    PlaySound(Data::self->PlayerPropertys[id].SkillPropertys[i].SkillAudioClip);
    return true;
}

// A stun counts down only in its own state: leaving it for the attack would block the controls for good.
bool Player::CanStartSpecialAttack() const {
    return IsHaveSpecialAttack && !isDead && curStateType != StateEnum::Stun;
}

void Player::SetControlSpecialAttack() {
    if (!isCancleAngryAttack && CanStartSpecialAttack() && !IsBusy() &&
        curAngry >= Data::self->PlayerPropertys[id].MaxAngry) {
        SetState(StateEnum::SpecialAttack);
    }
}

bool Player::IsBusy() const {
    return isDead || isInSkill || isShowTank || IsInSkillState() || Data::self->IsPlayerInSkill;
}

void Player::SetAddAnger() {
    const Data::PlayerProperty& property = Data::self->PlayerPropertys[id];
    curAngry = curAngry < property.MaxAngry ? curAngry + property.AngleAddWithCombo : property.MaxAngry;
    ++curTransformCD;
}

void Player::SetShowSkillMove(bool IsUp) {
    WDebug::WLog("使用技能时改变位置", IsUp);
    if (!IsUp) {
        Tween::MoveLocal(MyTFBody, kZero, kSkillReturnSeconds);
        Tween::RotateLocal(MyTFBody, kZero, kSkillReturnSeconds).OnComplete([body = MyTFBody] {
            Tween::KillAll(body);
        });
        return;
    }
    const Vec3 goldMechTurn{kGoldMechPitch, isLookRight ? kGoldMechYaw : -kGoldMechYaw, 0};
    Tween::MoveLocal(MyTFBody, SkillPlace(), kSkillMoveSeconds);
    Tween::RotateLocal(MyTFBody, isGoldJiJia ? goldMechTurn : MyTFBody->LocalEulerAngles(), kSkillMoveSeconds);
}

Vec3 Player::SkillPlace() const {
    CameraMgr& camera = *CameraMgr::self;
    const float z = Owner().Position().z;
    const float toLeftEdge = camera.AreaLeftPos[1] - z;
    if (isGoldJiJia) {
        const float toMiddle = toLeftEdge + camera.TheCameraZArea / 2;
        return {0, camera.TheCameraYArea * skillHigh, isLookRight ? toMiddle : -toMiddle};
    }
    const float height = id == kDragonId ? 0 : camera.TheCameraYArea * kSkillHeightShare;
    const float toEdgeBehind = isLookRight ? toLeftEdge : z - camera.getCornersPos()[1].z;
    return {0, height, toEdgeBehind + myTFWidth};
}

void Player::SetAboutPlane(bool isEnter, Ref<Object> platform) {
    isOnPlane = isEnter;
    thisRigidbody->useGravity = !isEnter;
    if (!isEnter) {
        thisRigidbody->velocity = kZero;
    }
    Owner().SetParent(isEnter ? platform : nullptr);
}

void Player::SetPlayerGuideMove(const WalkPathControl& walkPath, float walkSpeed) {
    isGuideMove = true;
    myAnimator->SetFloat(kGait, kWalking);
    Tween::Path(Owner(), walkPath.pointPath, walkSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete(Guarded([this] { isGuideMove = false; }));
}

void Player::RollTo(float z, float seconds) {
    const bool isForward = (z > Owner().Position().z) == isLookRight;
    isGuideMove = true;
    myAnimator->SetFloat(kGait, isForward ? kWalking : -kWalking);
    Tween::MoveZ(Owner(), z, seconds).SetEase(Ease::OutQuad).OnComplete(Guarded([this] {
        isGuideMove = false;
        myAnimator->SetFloat(kGait, 0);
    }));
}

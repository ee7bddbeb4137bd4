// The tank's states: which may follow which, what each does on entry, and what it waits for.

#include "engine/animation/Animator.h"
#include "engine/reflect/Enums.h"
#include "framework/base/Tool.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "player/tank/Player_CarAndRobot.h"
#include "state/Data.h"

using enum Player::StateEnum;

namespace {

/// The share of the landing after which the tank may drive again.
constexpr float kRushEndRelease = 0.5f;

bool IsOneOf(Player::StateEnum state, std::initializer_list<Player::StateEnum> states) {
    return std::ranges::find(states, state) != states.end();
}

}  // namespace

// A request passes two filters, and a refused one is dropped silently, so callers cannot assume
// that the state changed. LeaveState and the entry work both run while curStateType still holds
// the old state.
void Player::SetState(StateEnum stateEnum, bool isNeedAni) {
    if (!TakesRequests(stateEnum)) {
        return;
    }
    isNeedSpecialAni = isNeedAni;
    if (!StateAccepts(stateEnum)) {
        return;
    }
    LeaveState(stateEnum);
    // A two-form role whose special attack ends with the attack button held goes straight on to
    // Attack. StateAccepts would refuse Attack from SpecialAttack, so the state is first set to
    // Move by hand.
    if (curStateType == StateEnum::SpecialAttack && stateEnum == Move && BePlayerTransform && isAttack) {
        curStateType = Move;
        SetState(Attack);
    } else {
        EnterState(stateEnum);
    }
}

// After a win only Win gets through, and during a transformation nothing does.
bool Player::TakesRequests(StateEnum next) const {
    return (!Data::self->isGameWin || next == Win) && !IsTransforming();
}

// Judges by the current state alone. HardHurt, for example, takes Move but refuses Attack, and
// Dead can be left only through Move. States not listed accept everything, themselves included.
bool Player::StateAccepts(StateEnum next) const {
    // The skill lesson may break into HardHurt and SpecialAttack, which otherwise refuse a skill.
    const bool isTaughtSkill = IsOneOf(next, {Skill, SkillPre}) && IsSkillLessonOpen();
    switch (curStateType) {
        case Dead:
        case Revive:
        case Win:
        case SkillEnd:
        case FlyAway:
            return next == Move;
        case SpecialHurt:
            return !IsOneOf(next, {Attack, SpecialHurt});
        case HardHurt:
            return IsOneOf(next, {Move, Dead, Transform, TransformCar}) || isTaughtSkill;
        case Skill:
            return IsOneOf(next, {Move, SkillEnd});
        case SkillPre:
            return IsOneOf(next, {Move, Skill});
        case StateEnum::SpecialAttack:
            return next == Move || (next == Dead && !BePlayerTransform) || isTaughtSkill;
        default:
            return true;
    }
}

bool Player::IsInSkillState() const {
    return IsOneOf(curStateType, {Skill, SkillPre, SkillEnd});
}

// Undoes what the old state left running. It must run before curStateType changes, since that is
// how it knows what to undo.
void Player::LeaveState(StateEnum next) {
    if (curStateType == Attack) {
        EndAttack();
    } else if (curStateType == Rushing) {
        // Only a stun that is cut short still has time left. After EndStun the time is 0, and the
        // stun is not dropped a second time.
        StopLoopSound();
    } else if (curStateType == Stun && next != Stun && curStunTime > 0) {
        DropStun();
    } else if (curStateType == StateEnum::SpecialAttack) {
        myAnimator->speed = 1;  // it may be cut short anywhere on its curve
        // A robot can fire its normal attack during the special one, so a skill that cuts in has
        // to put that away.
        if (IsOneOf(next, {Skill, SkillPre})) {
            EndAttack();
        }
    }
}

// Applies no filter, so a caller that skips SetState must also do the leaving work itself, as
// WatchAttack does. The animator receives the enum's number, so reordering StateEnum changes which
// clip a state asks for.
void Player::EnterState(StateEnum next) {
    RunEntryWork(next);
    myAnimator->SetInteger(stateI_Str, static_cast<int>(next));
    curStateType = next;
    curSpecialPoseDelayTM = 0;
}

void Player::RunEntryWork(StateEnum next) {
    switch (next) {
        case Attack:
            EnterAttack();
            break;
        case HardHurt:
            EnterHardHurt();
            break;
        case Skill:
            EnterSkill();
            break;
        case Stun:
            curStunTime = debuffTm;
            IsDisControl = true;
            SetDriver(CarTolk::StateType::Stun);
            Switch(stunEffectTF, true);
            break;
        case Win:
            SetDriver(CarTolk::StateType::Win);
            break;
        case StateEnum::SpecialAttack:
            // Arms the effect for a single showing; WatchSpecialAttack disarms it when it fires.
            // The anger is spent on entry, even if the attack is then cut short.
            isAttackFire = true;
            curAngry = 0;
            myAnimator->speed = 1;
            break;
        case ShowTankCome:
            SetDriver(CarTolk::StateType::Pose);
            break;
        case SkillPre:
            EnterSkillPre();
            break;
        case SkillEnd:
            Switch(GoldSkillEnd, true);
            Data::self->beBtnDisable = false;
            break;
        case PaQi:
            if (id == kPartByPartId) {
                PlaySound(BeChangeAudio);
            }
            break;
        case Transform:
            BeTransformRobotAni = true;
            break;
        case TransformCar:
            BeTransformCarAni = true;
            break;
        // The shadow hidden here returns at RushEnd, and the looping sound begun in Rushing is
        // stopped by LeaveState.
        case RushReady:
            PlaySound(rushReadyAC);
            Switch(shadowTF, false);
            break;
        case Rushing:
            PlayLoopSound(rushingAC);
            Switch(rushEffect, true);
            break;
        case RushEnd:
            PlaySound(rushEndAC);
            Switch(shadowTF, true);
            Switch(rushEffect, false);
            // isNeedSpecialAni comes from the request that led here and chooses between two values
            // for the landing.
            myAnimator->SetFloat("RushEndI", isNeedSpecialAni ? 1 : 0);
            break;
        case FlyAway:
            IsDisControl = true;
            break;
        default:
            break;
    }
}

// Compares with the old state, which is why EnterState updates curStateType only after the entry
// work.
void Player::EnterAttack() {
    if (curStateType == Attack) {
        return;
    }
    const AttackPose moving = isMoveRight ? AttackPose::Forward : AttackPose::Back;
    SetAttackPose(isMove ? moving : AttackPose::Standing);
    PlayGuns("Attack");
    ShowAttackEffects(true);
}

void Player::EndAttack() {
    NormalAttackTF->Hide();
    PlayGuns("Idle");
    ShowAttackEffects(false);
}

void Player::SetAttackPose(AttackPose pose) {
    myAnimator->SetInteger("AttackI", static_cast<int>(pose));
}

void Player::PlayGuns(std::string_view clip) {
    for (const Ref<Animator>& gun : {GunRAnimator, GunLAnimator}) {
        if (gun) {
            gun->Play(clip);
        }
    }
}

void Player::ShowAttackEffects(bool isOn) {
    Switch(EffectAnima, isOn);
    Switch(ZhuaiZiEffectTF, isOn);
    Switch(ShouBiCircle, isOn);
}

// Limits the sound and the driver's reaction, not the state: with hurtAcCD at 2, a second hard
// hurt one second later still enters HardHurt, but silently.
void Player::EnterHardHurt() {
    if (!isCanPlayHurtAC) {
        return;
    }
    SetDriver(CarTolk::StateType::Hurt);
    PlayAnySound(HardHurtAudio);
    isCanPlayHurtAC = false;
    After(hurtAcCD, [this] { isCanPlayHurtAC = true; });
}

// A robot uses entry 0 in a locked fight and 1 outside it; the dragon does the reverse, and every
// other tank uses 0.
void Player::EnterSkill() {
    int skill = 0;
    if (BeTransformRobot) {
        skill = IsInLockedFight() ? 0 : 1;
        Switch(shadowTF, true);
    } else if (id == kDragonId && IsInLockedFight()) {
        skill = 1;
    }
    myAnimator->SetInteger("SkillI", skill);
    MySkill[skill].SkillTF->Show();
}

// The hit-point bar stays at scale 0 until the SkillEnd clip has ended, and the buttons disabled
// for a robot's skill come back on entering SkillEnd.
void Player::EnterSkillPre() {
    SetHpBarScale(0);
    if (HasRobotSkill()) {
        Data::self->beBtnDisable = true;
        if (FollowC::self) {
            FollowC::self->SetPlayerInSkill(true);
        }
        Switch(shadowTF, false);
    } else {
        Switch(GoldSkillPre, true);
        SetShowSkillMove(true);
    }
}

void Player::WatchState() {
    // Read once, so that every check below judges the same moment of the animation.
    curAnimatorStateInfo = myAnimator->CurrentState();
    switch (curStateType) {
        case Move:
            WatchMove();
            break;
        case Attack:
            WatchAttack();
            break;
        case Skill:
            WatchSkill();
            break;
        case Stun:
            // IsDisControl stays set while the stun lasts, so its release is the sign that the
            // tank may drive again.
            if (!IsDisControl && IsOwnClipPlaying()) {
                SetState(Move);
            }
            break;
        case StateEnum::SpecialAttack:
            WatchSpecialAttack();
            break;
        case ShowTankCome:
            WatchDriveIn();
            break;
        case Rushing:
            if (IsOwnClipPlaying()) {
                // Turns by a share of the remaining angle: a rotateSpeed of 5 over 0.02 seconds
                // covers a tenth of it.
                Owner().SetRotation(Slerp(Owner().Rotation(), lookQua, rotateSpeed * Tool::deltaTime));
            }
            break;
        case RushEnd:
            if (IsOwnClipPlaying() && curAnimatorStateInfo.normalizedTime >= kRushEndRelease) {
                SetState(Move);
            }
            break;
        case FlyAway:
            WatchFlyAway();
            break;
        default:
            if (HasOwnClipEnded()) {
                FollowEndedClip();
            }
            break;
    }
}

// The animator may still be in the previous clip after a state change. Without this test, that
// clip's time would be taken for the new state's and could end it at once.
bool Player::IsOwnClipPlaying() const {
    return curAnimatorStateInfo.IsName(NameOf(curStateType));
}

bool Player::HasOwnClipEnded() const {
    return curAnimatorStateInfo.HasEnded() && IsOwnClipPlaying();
}

// Handles the states that simply last as long as their clip; those with other conditions have
// their own case in WatchState.
void Player::FollowEndedClip() {
    switch (curStateType) {
        case SpecialHurt:
        case HardHurt:
        case SpecialPose:
            SetState(Move);
            break;
        case SkillPre:
            // A robot's clip has a behaviour that does this.
            if (!BeTransformRobot) {
                SetState(Skill);
            }
            break;
        case SkillEnd:
            SetHpBarScale(1);
            SetState(Move);
            break;
        case PaQi:
            if (id == kDragonId && GamePanel::self) {
                GamePanel::self->setStartTaskAni();
            }
            SetState(Move);
            break;
        case Transform:
            Player_CarAndRobot::self->SetTransformRobot();
            break;
        case TransformCar:
            Player_CarAndRobot::self->SetTransformCar();
            break;
        case RushReady:
            // A copy, since the callback may replace itself.
            if (const auto callback = readyComplete) {
                callback();
            }
            break;
        default:
            break;
    }
}

void Player::WatchMove() {
    if (isAttack && !IsDisControl && !Data::self->IsPlayerInSkill) {
        SetState(Attack);
    }
    UpdateOpeningTalk();
}

// While the button is held and the tank is free, the attack goes on. On release it lasts until the
// clip has ended, but if the controls are taken while the button is held, it stops at once.
void Player::WatchAttack() {
    const AnimatorStateInfo& clip = curAnimatorStateInfo;
    const bool isRobotAttack = BeTransformRobot && (clip.IsName("IdleAttack") || clip.IsName("MoveAttackForward") ||
                                                    clip.IsName("MoveAttackBack"));
    if (!isRobotAttack && !IsOwnClipPlaying()) {
        return;
    }
    NormalAttackTF->Show();
    if (isAttack) {
        getAttackI();
        if (!IsDisControl && !Data::self->IsPlayerInSkill) {
            return;
        }
        // Goes around SetState and so around LeaveState; the EndAttack below does the cleaning up
        // for this path.
        EnterState(Move);
    } else if (clip.HasEnded()) {
        SetState(Move);
    } else {
        return;
    }
    EndAttack();
    SetGunRotation();
}

// Without a special attack the clip's end closes the skill. With one, the skill may outlast its
// clip or finish early, so isInSkill decides.
void Player::WatchSkill() {
    if (!IsHaveSpecialAttack) {
        if (HasOwnClipEnded()) {
            SetState(Move);
        }
    } else if (IsOwnClipPlaying() && !isInSkill) {
        SetState(SkillEnd);
        // Brings the body back from where EnterSkillPre moved it, which it does only for a tank
        // without the robot skill.
        if (!HasRobotSkill()) {
            SetShowSkillMove(false);
        }
    }
}

void Player::WatchSpecialAttack() {
    if (!IsOwnClipPlaying()) {
        return;
    }
    const float time = curAnimatorStateInfo.normalizedTime;
    myAnimator->speed = MySpecialAttack.curve.Evaluate(time);
    if (BePlayerTransform && BeTransformRobot) {
        NormalAttackTF->SetActive(isAttack);
        if (isAttack) {
            getAttackI();
        }
    }
    // Compared with >= because a frame can step over the mark: from 0.38 to 0.43 still fires an
    // effect set at 0.4. The flag keeps later frames from firing it again.
    if (isAttackFire && time >= MySpecialAttack.SpecialAttackAnima) {
        isAttackFire = false;
        Switch(MySpecialAttack.SpecialAttackTF, true);
    }
    if (curAnimatorStateInfo.HasEnded()) {
        Switch(MySpecialAttack.SpecialAttackTF, false);
        SetState(Move);
        // Hidden after SetState, which may have gone on to Attack; WatchAttack shows it again once
        // the attack clip plays.
        NormalAttackTF->Hide();
    }
}

// A merged mech arrives by its clip alone. Any other tank has its body rolled up to local z 0:
// from -6 at a RunSpeed of 4, that takes 1.5 seconds.
void Player::WatchDriveIn() {
    if (!IsOwnClipPlaying()) {
        return;
    }
    const float z = MyTFBody->LocalPosition().z;
    if (IsMergedMech() ? curAnimatorStateInfo.HasEnded() : z >= 0) {
        EndComeinAni();
    } else if (!IsMergedMech()) {
        Tool::SetLocalPositionZ(*MyTFBody, z + RunSpeed * Tool::deltaTime);
    }
}

// The start door stops the flight backwards but not the state, which lasts until the clip ends and
// then returns the controls taken on entry.
void Player::WatchFlyAway() {
    if (!IsAtStartDoor()) {
        Owner().Translate(-kForward * flyAwaySpeed * Tool::deltaTime);
    }
    if (HasOwnClipEnded()) {
        IsDisControl = false;
        SetState(Move);
    }
}

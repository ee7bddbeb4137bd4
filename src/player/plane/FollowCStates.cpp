// The behaviours on the plane's animator: keep beside the tank, find a target, get to where it can be hit, fire, and
// come back when the tank drives off.

#include "enemies/base/ActorBehaviour.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/WDebug.h"
#include "hud/relive/PanelGameRelive.h"
#include "player/plane/FollowC.h"
#include "player/plane/PlaneTolk.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

using PlaneState = FollowC::StateEnum;

/// The steps that the plane's behaviours share.
template <PlaneState kState>
class FollowCState : public ActorState<FollowC, kState> {
protected:
    FollowC& Plane() const { return *this->target; }
    Vec3 Position() const { return this->Body().Position(); }
    Vec3 TankPosition() const { return Plane().player->Owner().Position(); }
    Vec3 EnemyPosition() const { return Plane().existShootBiont->Owner().Position(); }

    void FlyForward(float speed) { this->Body().Translate(kForward * speed * Tool::deltaTime); }

    void SetPilot(PlaneTolk::StateType state) {
        if (Plane().tolk) {
            Plane().tolk->SetStateType(state);
        }
    }

    bool TakeOnTarget() {
        Plane().FindAttackTarget();
        return Plane().EnterAttackState();
    }

    /// Goes back to following, and answers true, once the target is gone.
    bool FollowIfTargetIsGone() {
        if (Plane().HasLiveTarget()) {
            return false;
        }
        Plane().SetState(PlaneState::Follow);
        return true;
    }

    /// Heads for the tank, and answers true, if it has strayed too far or out of view.
    bool ReturnIfStrayed() {
        if (!Plane().player) {
            return false;
        }
        const bool isInView = Tool::CheckIsOutOfCamera(Position(), FollowC::moveToPlayerLimit);
        if (isInView && !Plane().CheckLockScreen()) {
            return false;
        }
        Plane().existShootBiont = nullptr;
        Plane().TurnThenEnter(TankPosition(), PlaneState::MoveToPlayer);
        return true;
    }
};

// Keeping up with the tank

/// Flies in at the start of a level.
class ComeFollowC : public FollowCState<PlaneState::Come> {
public:
    float enterPosZ = 0;  // the length of the way
    float enterSpeed = 1;
    Vec3 fixDlgPos;  // of its speech bubble

private:
    void Enter() override {
        endMoveTm = Tool::time + enterPosZ / enterSpeed;
        SetPilot(PlaneTolk::StateType::Pose);
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Tool::time < endMoveTm) {
            FlyForward(enterSpeed);
            return;
        }
        Plane().isStandBy = false;
        Plane().SetState(PlaneState::Stand);
        if (!Data::self->isDirectStart) {
            ChapterMgr::self->ShowDialogue(RoleType::T_Plane, Position() + fixDlgPos);
        }
    }

    float endMoveTm = 0;
};
REGISTER(ComeFollowC, StateBehaviour, FIELDS(enterPosZ, enterSpeed, fixDlgPos));

/// Hovers, and looks out for something to do.
class StandFollowC : public FollowCState<PlaneState::Stand> {
public:
    float timeChangeToSpecial = 0;  // seconds until it shows off

private:
    void Enter() override { changeTm = Tool::time + timeChangeToSpecial; }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Plane().bePlayerInSkill || ReturnIfStrayed() || TakeOnTarget()) {
            return;
        }
        if (Plane().player && Plane().player->isMove) {
            Plane().SetState(PlaneState::Follow);
        } else if (Tool::time >= changeTm) {
            Plane().SetState(PlaneState::SpecialStand);
        }
    }

    float changeTm = 0;
};
REGISTER(StandFollowC, StateBehaviour, FIELDS(timeChangeToSpecial));

/// Makes for its place beside the tank: the farther, the faster.
class FollowFollowC : public FollowCState<PlaneState::Follow> {
public:
    float moveSpeed = 5;  // the least

private:
    static constexpr float kSpeedPerDistance = 2;

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (TakeOnTarget() || !Plane().player) {
            return;
        }
        const Vec3 place = Plane().GetFollowPos();
        const float speed = std::max(moveSpeed, kSpeedPerDistance * Plane().HorizontalDistanceTo(place));
        const float step = speed * Tool::deltaTime;
        Body().SetPosition(MoveTowards(Position(), place, step));
        if (Plane().HorizontalDistanceTo(place) <= step) {
            Arrive(*Plane().player);
        }
    }

    void Arrive(const Player& tank) {
        if (!tank.isOnPlane) {
            Plane().SetRotate(TankPosition(), [&plane = Plane()] {
                plane.SetState(plane.player && plane.player->isMove ? PlaneState::Follow : PlaneState::Stand);
            });
        } else if (Dot(Body().Forward(), tank.Owner().Forward()) < 0) {
            Plane().TurnThenEnter(TankPosition(), PlaneState::Follow);
        }
    }
};
REGISTER(FollowFollowC, StateBehaviour, FIELDS(moveSpeed));

/// Hurries back to the tank, and heeds no target on the way.
class MoveToPlayerFollowC : public FollowCState<PlaneState::MoveToPlayer> {
public:
    float moveSpeed = 0;

private:
    static constexpr float thinkCD = 1;  // seconds for which it keeps a heading

    void Enter() override {
        if (Plane().player) {
            HeadFor(TankPosition());
        }
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (!Plane().player) {
            return;
        }
        const Vec3 place = Plane().GetFollowPos();
        const float step = moveSpeed * Tool::deltaTime;
        if (std::abs(place.z - Position().z) <= step) {
            Plane().TurnThenEnter(TankPosition(), PlaneState::Follow);
            return;
        }
        if (Tool::time >= thinkTm) {
            HeadFor(place);
        }
        Body().MoveBy(kForward * (isToLeft ? -step : step));
    }

    void HeadFor(Vec3 point) {
        isToLeft = point.z < Position().z;
        thinkTm = Tool::time + thinkCD;
    }

    bool isToLeft = false;
    float thinkTm = 0;
};
REGISTER(MoveToPlayerFollowC, StateBehaviour, FIELDS(moveSpeed));

/// Turns about, and then does what it turned for.
class RotateFollowC : public FollowCState<PlaneState::Rotate> {
public:
    float rotateSpeed = 0;

private:
    static constexpr float rotateTm = 0.7f;

    void Enter() override {
        const Vec3 heading(0, 0, Plane().rotateTarget.z - Position().z);
        WDebug::WLog("飞机转弯:", heading);
        targetQua = LookRotation(heading);
        // Mirrored, it shows the camera the same side whichever way it flies.
        Body().SetLocalScale(Vec3(heading.z < 0 ? -1 : 1, 1, 1));
        endRotateTm = Tool::time + rotateTm;
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Tool::time < endRotateTm) {
            Body().SetRotation(Slerp(Body().Rotation(), targetQua, rotateSpeed * Tool::deltaTime));
            return;
        }
        Body().SetRotation(targetQua);
        if (const std::function<void()> action = Plane().actionAfterRotate) {
            action();
        }
    }

    // Left askew by a hit or a skill, it would fly on out of the plane of play.
    void Leave() override { Body().SetRotation(targetQua); }

    Quat targetQua;
    float endRotateTm = 0;
};
REGISTER(RotateFollowC, StateBehaviour, FIELDS(rotateSpeed));

/// Shows off when it has had nothing to do.
class SpecialStandFollowC : public PassingState<FollowC, PlaneState::SpecialStand, PlaneState::Follow> {};
REGISTER(SpecialStandFollowC, StateBehaviour);

// Attacking

/// Closes in on a target that is out of range.
class MoveToAttackFollowC : public FollowCState<PlaneState::MoveToAttack> {
public:
    float toAttackSpeed = 0;
    float moveTm = 5;  // seconds until it gives up

private:
    void Enter() override { endMoveTm = Tool::time + moveTm; }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (FollowIfTargetIsGone()) {
            return;
        }
        if (!Plane().CheckAttackEnemy()) {
            Plane().SetState(PlaneState::AttackStay);
            return;
        }
        FlyForward(toAttackSpeed);
        if (Tool::time >= endMoveTm) {
            Plane().SetState(PlaneState::Follow);
        }
    }

    float endMoveTm = 0;
};
REGISTER(MoveToAttackFollowC, StateBehaviour, FIELDS(toAttackSpeed, moveTm));

/// A way out from over a target that is too steep below.
template <PlaneState kState>
class FollowCGainingRoom : public FollowCState<kState> {
protected:
    void Enter() override {
        if (this->Plane().existShootBiont) {
            disZ = this->Plane().FiringDistance();
        }
    }

    float disZ = 0;
};

/// Backs away from the target.
class AwayEnemyFollowC : public FollowCGainingRoom<PlaneState::AwayEnemy> {
public:
    float awaySpeed = 0;  // negative, since it faces the target

private:
    void Act(const AnimatorStateInfo& /*state*/) override {
        if (FollowIfTargetIsGone()) {
            return;
        }
        if (std::abs(EnemyPosition().z - Position().z) >= disZ) {
            Plane().SetState(PlaneState::AttackStay);
        } else {
            FlyForward(awaySpeed);
        }
    }
};
REGISTER(AwayEnemyFollowC, StateBehaviour, FIELDS(awaySpeed));

/// Flies over the target, for want of room on this side, and turns to it.
class MoveToAnotherSideFollowC : public FollowCGainingRoom<PlaneState::MoveToAnotherSide> {
public:
    float moveSpeed = 0;

private:
    void Act(const AnimatorStateInfo& /*state*/) override {
        if (FollowIfTargetIsGone()) {
            return;
        }
        if (Plane().HorizontalDistanceTo(EnemyPosition()) >= disZ) {
            Plane().TurnThenEnter(EnemyPosition(), PlaneState::AttackStay);
        } else {
            WDebug::WLog("FollowC.self.myTF.forward", Body().Forward());
            FlyForward(moveSpeed);
        }
    }
};
REGISTER(MoveToAnotherSideFollowC, StateBehaviour, FIELDS(moveSpeed));

/// Holds the target between attacks, and mends its position when that has become bad.
class AttackStayFollowC : public FollowCState<PlaneState::AttackStay> {
    void Act(const AnimatorStateInfo& /*state*/) override {
        if (FollowIfTargetIsGone() || ReturnIfStrayed()) {
            return;
        }
        if (Plane().CheckAttackEnemy()) {
            Plane().SetState(PlaneState::MoveToAttack);
        } else if (IsTooSteep()) {
            Plane().SetState(HasRoomOnThisSide() ? PlaneState::AwayEnemy : PlaneState::MoveToAnotherSide);
        } else if (Tool::time >= Plane().attackTm) {
            Plane().SetState(PlaneState::Attack);
        }
    }

    bool IsTooSteep() const {
        const Vec3 toEnemy = EnemyPosition() - Position();
        const Vec3 inPlaneOfPlay = Data::self->isPlayerTrunX ? WithZ(toEnemy, 0) : WithX(toEnemy, 0);
        return Angle(inPlaneOfPlay, Plane().ReturnRotate()) > FollowC::kSteepestShot;
    }

    bool HasRoomOnThisSide() const {
        const Vec3 point = Plane().GetAttackCentre();
        CameraMgr& camera = *CameraMgr::self;
        return Data::self->isPlayerTrunX ? camera.IsInCameraViweX(point.x, 0) : camera.IsInCameraViewZ(point.z, 0);
    }
};
REGISTER(AttackStayFollowC, StateBehaviour);

/// Fires the gun, and the missile when that is due.
class AttackFollowC : public FollowCState<PlaneState::Attack> {
    void Enter() override { Plane().normalAttack->Show(); }

    void Act(const AnimatorStateInfo& state) override {
        if (state.HasEnded()) {
            Plane().SetState(PlaneState::AttackStay);
            Plane().MissileSkill();
        }
    }
};
REGISTER(AttackFollowC, StateBehaviour);

// Being hit

/// Reels from a heavy hit.
class HurtFollowC : public PassingState<FollowC, PlaneState::Hurt, PlaneState::Stand> {};
REGISTER(HurtFollowC, StateBehaviour);

/// Is spun round by a special hit.
class SpecialHurtFollowC : public PassingState<FollowC, PlaneState::SpecialHurt, PlaneState::Stand> {};
REGISTER(SpecialHurtFollowC, StateBehaviour);

/// Goes down, and then offers the revival.
class DeadFollowC : public FollowCState<PlaneState::Dead> {
    void Enter() override { isDead = false; }

    void Act(const AnimatorStateInfo& state) override {
        if (isDead || !state.HasEnded()) {
            return;
        }
        isDead = true;
        Data::self->beBtnDisable = false;
        Plane().SetBody(false);
        if (Data::self->isDirectStart) {
            Log::Info("飞机死了，重新开始吧！");
        } else {
            PanelGameRelive::OpenPanel();
        }
    }

    bool isDead = false;  // the end of this death has been handled
};
REGISTER(DeadFollowC, StateBehaviour);

// The way into the sky, and the dash there

/// Climbs out of the ground fight.
class ToSkyFollowC : public FollowCState<PlaneState::ToSky> {
    void Act(const AnimatorStateInfo& state) override {
        if (state.HasEnded()) {
            Plane().SetFlyModel();
        }
    }
};
REGISTER(ToSkyFollowC, StateBehaviour);

/// Takes up its place for the dash, in just the time that its clip lasts.
class AccelerateReadyFollowC : public FollowCState<PlaneState::AccelerateReady> {
    void Enter() override {
        Plane().isStandBy = true;
        moveSpeed = (FlyShootModel::self->targetPos->Position().z - Position().z) / animator->CurrentState().length;
        SetPilot(PlaneTolk::StateType::Rush);
    }

    void Act(const AnimatorStateInfo& state) override {
        FlyForward(moveSpeed);
        if (!state.HasEnded()) {
            return;
        }
        Plane().isStandBy = false;
        for (const Ref<Object>& effect : {Plane().accelerateEffect, FlyShootModel::self->accelerateEffect}) {
            if (effect) {
                effect->Show();
            }
        }
        if (Plane().MyHPTF) {
            Plane().MyHPTF->SetLocalScale(0.0f);
        }
        Plane().SetState(PlaneState::Accelerate);
    }

    float moveSpeed = 0;
};
REGISTER(AccelerateReadyFollowC, StateBehaviour);

// The plane's behaviours in the sky: the climb, the way in after a revival, the loop before the run, a hit, and a
// trial plane showing itself off.

#include "enemies/base/ActorBehaviour.h"
#include "engine/reflect/Register.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/Tool.h"
#include "framework/ui/OptionalPart.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"

using PlaneState = FollowC::StateEnum;

// Base of the plane's states here; kState names the state that each one serves. Mode() follows
// FlyShootModel::self without a check, so the states test that pointer before they call it.
template <PlaneState kState>
class FlyState : public ActorState<FollowC, kState> {
protected:
    FollowC& Plane() const { return *this->target; }
    static FlyShootModel& Mode() { return *FlyShootModel::self; }

    /// The player steers and shoots.
    void GiveControl() {
        Plane().SetFlyControl(true);
        Data::self->beBtnDisable = false;
    }
};

/// The climb into the sky.
class FlyShoot_FlyFollowC : public FlyState<PlaneState::FlyShoot_Fly> {
    void Act(const AnimatorStateInfo& state) override {
        // Act comes again and again while the state lasts, so nothing happens until the climb's
        // clip has ended.
        if (!state.HasEnded() || !FlyShootModel::self) {
            return;
        }
        Plane().BeInFlyModelAni = true;
        Mode().SetFlyModel(FlyModelState::Fly_Idle);
        if (Plane().isNoBossFly) {
            FlyShootModel::FlyPartnerIn();
        } else {
            Plane().SetState(PlaneState::FlyShoot_Idle);
        }
    }
};

// A hit plays out and goes on to FlyShoot_Attack. It never touches the mode, so it needs no check
// of FlyShootModel::self.
class FlyShoot_HurtFollowC : public FlyState<PlaneState::FlyShoot_Hurt> {
    void Act(const AnimatorStateInfo& state) override { this->GoOnAtEnd(state, PlaneState::FlyShoot_Attack); }
};

/// Flies back in from behind, after a revival.
class FlyShoot_InFollowC : public FlyState<PlaneState::FlyShoot_In> {
public:
    // Seconds that the way in takes. It must be above 0, since Enter divides by it; the two fields
    // below are worked out there.
    float moveTm = 2;
    float endMoveTm = 0;
    float moveSpeed = 0;

private:
    static constexpr float kBehind = 30;

    void Enter() override {
        // Without a mode or a target the plane stays where it is. endMoveTm then keeps its earlier
        // value, 0 at first, so Act goes straight on to the ready loop.
        if (!FlyShootModel::self || !Mode().targetPos) {
            return;
        }
        // The target's place is read once, here. With moveTm at 2 the plane starts 30 units behind
        // it and flies at 15 units a second, which brings it there after 2 seconds. The clock ends
        // the flight, not the distance, so it may stop slightly off the target.
        this->Body().SetPosition(Mode().targetPos->Position() - kForward * kBehind);
        moveSpeed = kBehind / moveTm;
        endMoveTm = Tool::time + moveTm;
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Tool::time < endMoveTm) {
            this->Body().Translate(kForward * moveSpeed * Tool::deltaTime);
            return;
        }
        Plane().isStandBy = false;
        Plane().SetState(PlaneState::FlyShoot_Ready);
    }
};

/// The loop before the run.
class FlyShoot_ReadyFollowC : public FlyState<PlaneState::FlyShoot_Ready> {
    void Act(const AnimatorStateInfo& state) override {
        if (!state.HasEnded() || !FlyShootModel::self) {
            return;
        }
        if (Plane().isTryFly) {
            Plane().SetState(PlaneState::FlyShoot_Fly);
        } else if (Mode().curFlyModelState == FlyModelState::Fly_Run) {
            this->GiveControl();
        } else {
            Mode().SetFlyModel(FlyModelState::Fly_Run);
        }
    }
};

/// A trial plane has taken over in the sky.
class FlyShoot_TryFollowC : public FlyState<PlaneState::FlyShoot_Try> {
    void Enter() override {
        // The effect and IsPlayerInSkill stay on until Act sees the clip's end and takes both
        // back. isTryFly stays set, and sends the ready loop to the climb.
        SetActiveIfAny(Plane().tryflyeffect, true);
        Data::self->IsPlayerInSkill = true;
        Plane().isTryFly = true;
        if (FlyShootModel::self && Mode().isAccelerate) {
            Mode().SetAccelerateMode(false, 0);
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (!state.HasEnded()) {
            return;
        }
        Plane().isStandBy = false;
        Data::self->IsPlayerInSkill = false;
        SetActiveIfAny(Plane().tryflyeffect, false);
        // A plane that took over in flight is steered at once; otherwise it has to climb first.
        if (Data::self->beFlyModel) {
            Plane().SetFlyControl(true);
        } else {
            Plane().SetState(PlaneState::FlyShoot_Fly);
        }
    }
};

REGISTER(FlyShoot_FlyFollowC, StateBehaviour);
REGISTER(FlyShoot_HurtFollowC, StateBehaviour);
REGISTER(FlyShoot_InFollowC, StateBehaviour, FIELDS(moveTm), STATE(endMoveTm, moveSpeed));
REGISTER(FlyShoot_ReadyFollowC, StateBehaviour);
REGISTER(FlyShoot_TryFollowC, StateBehaviour);

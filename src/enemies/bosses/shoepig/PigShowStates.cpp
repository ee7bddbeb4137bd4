#include "enemies/base/ActorBehaviour.h"
#include "enemies/bosses/shoepig/BossShoePig.h"
#include "enemies/bosses/shoepig/ThreePigMgr.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"

namespace {

using Show = PigShow::ShowEnum;

/// The behaviour of one of a pig's states, which acts while the pig is in it.
template <Show kShow>
class PigState : public ActorBehaviour<PigShow> {
protected:
    bool IsInCharge() const override { return target->curShowEnum == kShow; }
};

/// A pig's turn that ends in the next state, Idle mostly, and may then start a step of the king's.
template <Show kShow, Show kNext = Show::Idle>
class PigTurn : public PigState<kShow> {
protected:
    void Act(const AnimatorStateInfo& state) override {
        if (state.HasEnded()) {
            this->target->SetState(kNext);
            OnEnd(*this->target);
        }
    }

    virtual void OnEnd(PigShow& /*pig*/) {}
};

}  // namespace

class ComeProvocation : public PigTurn<Show::ComeProvocation> {};
class CarProvocationPigShow : public PigTurn<Show::CarProvocation> {};
class HurtPigShow : public PigTurn<Show::Hurt> {};
class SpecialMiddlePigShow : public PigTurn<Show::SpecialMiddle> {};

/// The announcer's start begins the run.
class SpecialStart : public PigTurn<Show::SpecialStart> {
    void OnEnd(PigShow& pig) override {
        if (pig.id != PigShow::kAnnouncer) {
            return;
        }
        BossShoePig& boss = *pig.bossShoePig;
        if (boss.threePigMgr->attackI == 2) {
            boss.mSpecialAttack2Time = 0;
            boss.SetSpecialAttack2();
        } else if (boss.threePigMgr->attackI == 1) {
            boss.mSpecialAttack1Time = 0;
            boss.SetSpecialAttack1();
        }
    }
};

/// The leader's end closes the run: the second run follows the first, and the gun the second.
class SpecialEnd : public PigTurn<Show::SpecialEnd> {
    void OnEnd(PigShow& pig) override {
        if (pig.id != PigShow::kLeader) {
            return;
        }
        BossShoePig& boss = *pig.bossShoePig;
        if (boss.threePigMgr->attackI == 2) {
            boss.curAttackI = 0;
            boss.SetState(Enemy::StateEnum::Attack);
        } else if (boss.threePigMgr->attackI == 1) {
            boss.threePigMgr->SetSpecialAttack2Ready();
        }
    }
};

class DownPigShow : public PigTurn<Show::Down, Show::LandProvocation> {};
class LandProvocationPigShow : public PigTurn<Show::LandProvocation, Show::LandEscape> {};

/// The pigs run off; the leaders carry the king along.
class LandEscape : public PigState<Show::LandEscape> {
public:
    float escapeTm = 2;

private:
    void Enter() override { endTm = Tool::time + escapeTm; }

    void Act(const AnimatorStateInfo& state) override {
        if (state.IsName("LandEscape1")) {
            animator->SetInteger("StateI", -1);
        }
        if (target->id > PigShow::kLeader) {
            return;
        }
        BossShoePig& boss = *target->bossShoePig;
        boss.Owner().Translate(kForward * (boss.escapeSpeed * Tool::deltaTime));
        if (Tool::time >= endTm) {
            boss.SetOverEscape();
        }
    }

    float endTm = 0;
};

REGISTER(ComeProvocation, StateBehaviour);
REGISTER(CarProvocationPigShow, StateBehaviour);
REGISTER(HurtPigShow, StateBehaviour);
REGISTER(SpecialMiddlePigShow, StateBehaviour);
REGISTER(SpecialStart, StateBehaviour);
REGISTER(SpecialEnd, StateBehaviour);
REGISTER(DownPigShow, StateBehaviour);
REGISTER(LandProvocationPigShow, StateBehaviour);
REGISTER(LandEscape, StateBehaviour, FIELDS(escapeTm));

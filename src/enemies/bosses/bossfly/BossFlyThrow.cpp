/*
 * Drives the flying boss's throwing attacks. SetAttackControl hides the old throws and starts the
 * chosen one; from then on Update hands the animator's current state down to UpdateAnima, which
 * goes from the start clip through the steps in ThrowCons to the end. The progress is kept in
 * curThrowState, curThrowI and curThrowEnemyI, which SetStart resets for each run. EndThrow moves
 * the boss out of his Attack state, and the control's next Update takes that as the sign to put
 * itself away.
 */
#include "enemies/bosses/bossfly/BossFlyThrow.h"

#include "enemies/bosses/BossFly.h"
#include "enemies/fly/MovePathControl.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "state/Data.h"

ENUM(ThrowState, ThrowNull, ThrowStart1, ThrowLeft, ThrowRight, ThrowIdle, ThrowStart2, ThrowBack, ThrowEnd);
RECORD(AttackThrow, FIELDS(throwState, loopTimes, ThrowAniTimes, ThrowEnemys));
REGISTER(BossFly_AttackThrow, Component,
         FIELDS(BeThrowBack, throwLeft, throwRight, throwBack, throwHandAni, throwBackAni, CreateEnemyYRange,
                ThrowCons),
         STATE(curThrowI, curThrowEnemyI, curThrowState, curThrowName, throwDelayTime));
REGISTER(BossFly_AttackControl, Component, FIELDS(attackThrows), STATE(curAttackEnum), CALLS(SetAttackControl));
REGISTER(BossFly_Attack, Component);

namespace {

bool IsStart(ThrowState state) {
    return state == ThrowState::ThrowStart1 || state == ThrowState::ThrowStart2;
}

void SetShown(const Ref<Object>& object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

}  // namespace

// The control

void BossFly_AttackControl::OnCreate() {
    if (const Ref<Object> parent = Owner().Parent()) {
        bossTarget = parent->Get<BossFly>();
    }
}

// The boss has to be in his Attack state by the next Update, which otherwise puts the throw away
// again. An index outside attackThrows, or an empty slot, leaves the control shown with no throw
// running.
void BossFly_AttackControl::SetAttackControl(int attackEnum) {
    if (attackEnum == -1) {
        Owner().Hide();
        return;
    }
    Owner().Show();
    // Looks the boss up afresh, so that the throw starts with the present parent's; without a
    // parent the old one stays.
    OnCreate();
    curAttackEnum = attackEnum;
    HideThrow();
    if (attackEnum < 0 || attackEnum >= attackThrows.Count() || !attackThrows[attackEnum]) {
        return;
    }
    BossFly_AttackThrow& attack = *attackThrows[attackEnum];
    attack.Owner().Show();
    attack.SetStart(bossTarget);
}

void BossFly_AttackControl::HideThrow() {
    for (const Ref<BossFly_AttackThrow>& attack : attackThrows) {
        if (attack) {
            attack->Owner().Hide();
        }
    }
}

void BossFly_AttackControl::UpdateControl(const AnimatorStateInfo& state) {
    if (curAttackEnum >= 0 && curAttackEnum < attackThrows.Count() && attackThrows[curAttackEnum]) {
        attackThrows[curAttackEnum]->UpdateAnima(state);
    }
}

// While a throw runs, it follows the boss's animation on the first layer. A throw lasts as long as the boss's attack:
// one that a death or a trip to the pool cut short is put away, so that it throws nothing from a dying boss and does
// not go on in his next fight.
void BossFly_AttackControl::Update() {
    if (!bossTarget || !bossTarget->myAnimator) {
        return;
    }
    if (bossTarget->isDead || bossTarget->curStateType != ObjectBase::StateEnum::Attack) {
        SetAttackControl(-1);
        return;
    }
    UpdateControl(bossTarget->myAnimator->CurrentState());
}

// The throw

void BossFly_AttackThrow::SetStart(Ref<BossFly> boss) {
    bossTarget = boss;
    curThrowI = 0;
    curThrowEnemyI = 0;
    // The delay is kept: a back throw started again first waits out the spacing that its last enemy left.
    myAnimator = boss ? boss->GetAnimator() : nullptr;
    SetAnimaParam(BeThrowBack ? ThrowState::ThrowStart2 : ThrowState::ThrowStart1);
}

void BossFly_AttackThrow::SetAnimaParam(ThrowState newThrow) {
    curThrowState = newThrow;
    // ThrowNull has no clip, so the names are shifted by one: ThrowBack is 6 and takes aniName[5],
    // "AttackBack", while ThrowNull gives -1, an empty name and no Play.
    const int index = static_cast<int>(newThrow) - 1;
    curThrowName = index >= 0 && index < static_cast<int>(aniName.size()) ? std::string(aniName[index]) : "";
    if (myAnimator && !curThrowName.empty()) {
        myAnimator->Play(curThrowName, 0);
    }
    const bool isBack = newThrow == ThrowState::ThrowBack;
    SetShown(throwBackAni, isBack);
    if (isBack && bossTarget) {
        SoundEffectMgr::self->SetPlayEffectAC(bossTarget->GasAudioClip);
    }
}

// The name is compared too, because just after Play the state handed in may still be the previous
// clip's, with a time already past the mark.
bool BossFly_AttackThrow::IsDoneAt(float normalizedTime) const {
    return animaInfo.IsName(curThrowName) && animaInfo.normalizedTime >= normalizedTime;
}

void BossFly_AttackThrow::UpdateAnima(const AnimatorStateInfo& state) {
    animaInfo = state;
    if (IsStart(curThrowState)) {
        if (IsDoneAt(1) && curThrowI < ThrowCons.Count()) {
            SetAnimaParam(ThrowCons[curThrowI].throwState);
        } else if (IsDoneAt(1)) {
            EndThrow();
        }
    } else if (curThrowState == ThrowState::ThrowEnd) {
        if (IsDoneAt(1)) {
            EndThrow();
        }
    } else {
        // ThrowNull lands here too; after EndThrow curThrowI equals the number of steps, so
        // UpdateThrow returns at once.
        UpdateThrow();
    }
}

void BossFly_AttackThrow::UpdateThrow() {
    if (curThrowI >= ThrowCons.Count()) {
        return;
    }
    throwDelayTime -= Tool::deltaTime;
    const AttackThrow& step = ThrowCons[curThrowI];
    // CheckThrowEnemy restarts the delay when it says yes, so it may be asked only once per enemy.
    // A front throw empties its whole list in one frame; a back throw with a ThrowNextTime of 0.5
    // lets one go and then waits half a second. Throwing comes before the end check: if a long
    // frame takes a front clip from 0.4 to 1.1, its enemies still go before the step ends.
    while (curThrowEnemyI < step.ThrowEnemys.Count() && CheckThrowEnemy()) {
        AddThrowEnemy(step);
        curThrowEnemyI += 1;
    }
    if (!CheckThrowEnd()) {
        return;
    }
    curThrowI += 1;
    if (curThrowI < ThrowCons.Count()) {
        curThrowEnemyI = 0;
        SetAnimaParam(ThrowCons[curThrowI].throwState);
    } else if (BeThrowBack) {
        SetAnimaParam(ThrowState::ThrowEnd);
    } else {
        EndThrow();
    }
}

bool BossFly_AttackThrow::CheckThrowEnemy() {
    const AttackThrow& step = ThrowCons[curThrowI];
    // An idle step throws nothing, even if it lists enemies.
    if (curThrowState == ThrowState::ThrowIdle || curThrowEnemyI >= step.ThrowEnemys.Count()) {
        return false;
    }
    if (!BeThrowBack) {
        return IsDoneAt(step.ThrowAniTimes);
    }
    if (throwDelayTime > 0) {
        return false;
    }
    throwDelayTime = step.ThrowEnemys[curThrowEnemyI].ThrowNextTime;
    return true;
}

// An idle step ends by its clip alone: loopTimes 3 waits for a normalized time of 3, the end of
// the third play. A front step lasts one play, so its ThrowAniTimes has to be at most 1. A back
// step ends in the frame in which its last enemy leaves, or at once if it has none.
bool BossFly_AttackThrow::CheckThrowEnd() const {
    const AttackThrow& step = ThrowCons[curThrowI];
    if (step.throwState == ThrowState::ThrowIdle) {
        return IsDoneAt(static_cast<float>(step.loopTimes));
    }
    if (!BeThrowBack) {
        return IsDoneAt(1);
    }
    return curThrowEnemyI >= step.ThrowEnemys.Count();
}

void BossFly_AttackThrow::AddThrowEnemy(const AttackThrow& step) {
    if (step.ThrowEnemys.Count() == 0 || !bossTarget) {
        return;
    }
    const Ref<Object>& point = step.throwState == ThrowState::ThrowRight  ? throwRight
                               : step.throwState == ThrowState::ThrowLeft ? throwLeft
                                                                          : throwBack;
    // Without a throwing point the boss's own position serves. The height strays around it: y 5
    // and a range of 2 give 3 to 7. The z is the point's, but x is taken from the boss.
    const Vec3 from = point ? point->Position() : bossTarget->Owner().Position();
    const float y = from.y + Random::Float(-CreateEnemyYRange, CreateEnemyYRange);
    const Vec3 place(bossTarget->Owner().Position().x, y, from.z);
    Pool& pool = *Data::self->objectPool;
    if (throwHandAni) {
        pool.SetSpawn(throwHandAni, place, kNoRotation)->Show();
    }
    const ThrowEnemy& thrown = step.ThrowEnemys[curThrowEnemyI];
    if (!thrown.nomalEnemy) {
        return;
    }
    const Ref<Object> enemy = pool.SetSpawn(thrown.nomalEnemy, place, kNoRotation);
    enemy->Show();
    if (const Ref<MovePathControl> mover = enemy->Get<MovePathControl>()) {
        mover->SetInit(thrown.addMovePaths);
    }
}

// The boss flies on along the path that held him for the attack; the throw rests until it is started again.
void BossFly_AttackThrow::EndThrow() {
    curThrowI = ThrowCons.Count();
    curThrowState = ThrowState::ThrowNull;
    if (!bossTarget) {
        return;
    }
    bossTarget->SetState(ObjectBase::StateEnum::SkyMove);
    if (bossTarget->movePathControl) {
        bossTarget->movePathControl->SetStop(false);
    }
}

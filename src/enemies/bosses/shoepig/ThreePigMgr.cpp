/*
 * Passes the pig king's commands to his pigs as animator integers and plays the sounds that go
 * with some of them. ThreePigMgr checks IsFighting for most commands, then either gives all the
 * pigs one state or splits a special attack between the leader and the announcer. PigShow writes
 * the sub-index and then the state, and remembers that state so that a repeat is dropped. The fall
 * and the final seating skip the check, because they must still work when the boss is dead.
 */
#include "enemies/bosses/shoepig/ThreePigMgr.h"

#include "enemies/bosses/shoepig/BossShoePig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"

namespace {

constexpr int kSubIndexCount = 2;

// The announcer's start and the leader's end draw their variant here; the leader's start and the
// announcer's end are fixed.
int DrawSubIndex() {
    return Random::Int(0, kSubIndexCount);
}

}  // namespace

// SetState casts these to int for "StateI", so the position is what the animator sees: Idle is 4,
// SpecialMiddle 10. A name put in between would shift those behind it.
ENUM(PigShow::ShowEnum, None, SpecialEnd, SpecialStart, Hurt, Idle, ComeProvocation, CarProvocation, Down, LandEscape,
     LandProvocation, SpecialMiddle);
REGISTER(PigShow, Component, FIELDS(id), STATE(curShowEnum, curStartI, curMiddleI, curEndI));
REGISTER(ThreePigMgr, Component,
         FIELDS(pigShows, special1Audio, special2Audio, comeAudio, provocationAuido, deadAudio, pigDeadAudio),
         STATE(attackI));

void PigShow::OnCreate() {
    animator = Owner().GetInChildren<Animator>(Hidden::Include);
    oriParent = Owner().Parent();
    oriLocalPos = Owner().LocalPosition();
}

void PigShow::OnEnable() {
    // Undoes SetDead, which leaves the pig hanging on another parent.
    if (Owner().Parent() != oriParent) {
        Owner().SetParent(oriParent, Keep::Local);
    }
    Owner().SetLocalPosition(oriLocalPos);
    // Cleared first, or a pig that was last in Idle would make SetState return early and "StateI"
    // would not be written.
    curShowEnum = ShowEnum::None;
    SetState(ShowEnum::Idle);
}

void PigShow::SetState(ShowEnum showEnum) {
    if (showEnum == curShowEnum) {
        return;
    }
    // The sub-index is written ahead of "StateI", so the variant is already right when the state
    // changes.
    switch (showEnum) {
        case ShowEnum::SpecialEnd:
            animator->SetInteger("EndI", curEndI);
            break;
        case ShowEnum::SpecialStart:
            animator->SetInteger("StartI", curStartI);
            break;
        case ShowEnum::SpecialMiddle:
            animator->SetInteger("MiddleI", curMiddleI);
            break;
        default:
            break;
    }
    animator->SetInteger("StateI", static_cast<int>(showEnum));
    curShowEnum = showEnum;
}

void PigShow::SetSpecialStart(int index) {
    // Stored before the call because SetState reads it from the field.
    curStartI = index;
    SetState(ShowEnum::SpecialStart);
}

void PigShow::SetSpecialMiddle(int index) {
    curMiddleI = index;
    SetState(ShowEnum::SpecialMiddle);
}

void PigShow::SetSpecialEnd(int index) {
    curEndI = index;
    SetState(ShowEnum::SpecialEnd);
}

// Moves only the transform; the animator keeps its state.
void PigShow::SetDead(Object& parent) {
    Owner().SetParent(parent, Keep::Local);
    Owner().SetLocalPosition(kZero);
    Owner().SetLocalRotation(kNoRotation);
}

void ThreePigMgr::OnLoaded(const Json& source) {
    // Leader() and Announcer() index 0 and 2 unchecked, so a shorter list would be read past its
    // end.
    if (pigShows.Count() < 3) {
        source.Fail("needs three pigShows at least: the leader first and the announcer third");
    }
}

void ThreePigMgr::OnEnable() {
    bossShoePig = Owner().Get<BossShoePig>();
    for (const Ref<PigShow>& pig : pigShows) {
        pig->SetBoss(bossShoePig);
    }
}

// Also false while no boss has been found, so commands before OnEnable do nothing.
bool ThreePigMgr::IsFighting() const {
    return bossShoePig && !bossShoePig->isDead;
}

void ThreePigMgr::SetAll(PigShow::ShowEnum showEnum) const {
    for (const Ref<PigShow>& pig : pigShows) {
        pig->SetState(showEnum);
    }
}

void ThreePigMgr::SetComeProvocation() {
    if (IsFighting()) {
        SetAll(PigShow::ShowEnum::ComeProvocation);
        SoundEffectMgr::self->SetPlayEffectAC(comeAudio);
    }
}

void ThreePigMgr::SetCarProvocation() {
    if (IsFighting()) {
        SetAll(PigShow::ShowEnum::CarProvocation);
        SoundEffectMgr::self->SetPlayEffectAC(provocationAuido);
    }
}

void ThreePigMgr::SetHurt() {
    if (IsFighting()) {
        SetAll(PigShow::ShowEnum::Hurt);
    }
}

// The second pig gets no start of its own and stays in its state until SetSpecialAttack moves all
// of them to the middle.
void ThreePigMgr::AnnounceRun(int run, const AudioClip& voice) {
    attackI = run;
    Leader().SetSpecialStart(2);
    Announcer().SetSpecialStart(DrawSubIndex());
    SoundEffectMgr::self->SetPlayEffectAC(voice);
}

void ThreePigMgr::SetSpecialAttack1Ready() {
    if (IsFighting()) {
        AnnounceRun(1, special1Audio);
    }
}

void ThreePigMgr::SetSpecialAttack2Ready() {
    if (IsFighting()) {
        bossShoePig->SetSpecialAttack2Times();
        AnnounceRun(2, special2Audio);
    }
}

void ThreePigMgr::SetSpecialAttack(int index) {
    if (!IsFighting()) {
        return;
    }
    for (const Ref<PigShow>& pig : pigShows) {
        pig->SetSpecialMiddle(index);
    }
}

void ThreePigMgr::SetSpecialAttackEnd() {
    if (IsFighting()) {
        Announcer().SetSpecialEnd(0);
        Leader().SetSpecialEnd(DrawSubIndex());
    }
}

void ThreePigMgr::SetDead() {
    for (const Ref<PigShow>& pig : pigShows) {
        pig->SetDead(Owner());
    }
}

// IsFighting would be false once isDead is set and would swallow the fall, so it isn't asked here.
void ThreePigMgr::SetDown() {
    SetAll(PigShow::ShowEnum::Down);
    SoundEffectMgr::self->SetPlayEffectAC(deadAudio);
    SoundEffectMgr::self->SetPlayEffectAC(pigDeadAudio);
}

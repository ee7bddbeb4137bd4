#include "world/mechanisms/ActivatePig.h"

#include "enemies/monsters/MonsterPig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "state/Data.h"
#include "world/mechanisms/PlayerSide.h"

REGISTER(ActivatePig, Component, FIELDS(threePigList, openDoor, doorEndPos, doorRotateTime),
         STATE(isTriggered, threePigXPos, isSetGameRunSpeed, cancelCheckSpeed), CALLS(ActivePig));
REGISTER(CancelThreePig, Component, FIELDS(pigTrigger), STATE(isTriggered));

namespace {

/// The pigs' "PigStateI" for their run.
constexpr int kPigsRun = 3;

}  // namespace

void ActivatePig::Start() {
    self = this;
}

void ActivatePig::OnTriggerEnter(Collider& other) {
    if (!isTriggered && PlayerSide::Has(other)) {
        ActivePig();
    }
}

void ActivatePig::ActivePig() {
    Tween::Rotate(openDoor, doorEndPos, doorRotateTime).SetEase(Ease::Linear).OnComplete(Guarded([this] {
        OpenDoorEnd();
    }));
}

void ActivatePig::OpenDoorEnd() {
    isTriggered = true;
    Data::self->isAttackMode = true;
    ChapterMgr::self->CurEnemyCreatType = EnemyCreatType::Freedom;
    for (const Ref<MonsterPig>& pig : threePigList) {
        Release(pig);
    }
}

void ActivatePig::Release(const Ref<MonsterPig>& pig) {
    if (!pig) {
        return;
    }
    pig->Owner().Show();
    if (const Ref<Animator> animator = pig->GetAnimator()) {
        animator->SetInteger("PigStateI", kPigsRun);
    }
}

void CancelThreePig::OnTriggerEnter(Collider& other) {
    if (!PlayerSide::Has(other)) {
        return;
    }
    isTriggered = true;
    if (pigTrigger) {
        pigTrigger->Owner().Hide();
    }
}

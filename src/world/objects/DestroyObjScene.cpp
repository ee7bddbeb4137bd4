#include "world/objects/DestroyObjScene.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(DestroyObjScene, Biont, FIELDS(destroyFouce, mRigibady, desObjRigibady, shootTargetPoint, downAC),
         STATE(recordTime, recordFirstPosition, isStartDown), CALLS(DestroyObj));
REGISTER(CheckDownGround, Component, STATE(isStartDown, recordFirstPosition, recordTime));

namespace {

/// A move of more than this in one frame sets an object tipping.
constexpr float kStartMove = 0.2f;

constexpr float kTippingSample = 0.5f;  // seconds
constexpr float kTippingRest = 0.2f;    // the most that a resting object moves in a sample

constexpr float kFallSample = 0.1f;
constexpr float kFallRest = 1;

/// One frame of watching a fall: it begins with a jump of more than kStartMove in a frame, and ends once the object
/// moves no more than `rest` in a sample of `sample` seconds. Answers true at that end.
bool HasComeToRest(Vec3 here, bool& isStartDown, Vec3& recorded, float& countdown, float sample, float rest) {
    if (!isStartDown) {
        isStartDown = Distance(here, recorded) > kStartMove;
        recorded = here;
        return false;
    }
    countdown -= Time::Delta();
    if (countdown > 0) {
        return false;
    }
    countdown = sample;
    if (Distance(here, recorded) <= rest) {
        return true;
    }
    recorded = here;
    return false;
}

}  // namespace

void DestroyObjScene::Start() {
    Data::self->curDestroyObj.Add(this);
    recordFirstPosition = Owner().Position();
    if (!mRigibady) {
        mRigibady = Get<Rigidbody>();
    }
}

void DestroyObjScene::SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                                       bool isSetDeadLine) {
    Biont::SetReceiveAttack(attack, force, isCrit, hurtType, debuffTm, isSetDeadLine);
    DestroyObj();
}

void DestroyObjScene::DestroyObj() {
    if (mRigibady) {
        mRigibady->useGravity = true;
        mRigibady->AddForce(destroyFouce);
    }
    for (const Ref<Rigidbody>& piece : desObjRigibady) {
        if (piece) {
            piece->isKinematic = false;
        }
    }
}

void DestroyObjScene::Update() {
    bodyCenterV3 = Owner().Position();
    CheckDownGround();
}

void DestroyObjScene::CheckDownGround() {
    const bool wasDown = isStartDown;
    if (HasComeToRest(Owner().Position(), isStartDown, recordFirstPosition, recordTime, kTippingSample, kTippingRest)) {
        ComeToRest();
    } else if (isStartDown && !wasDown) {
        SoundEffectMgr::self->SetPlayEffectAC(downAC);
    }
}

void DestroyObjScene::ComeToRest() {
    WDebug::WLog("倾倒结束");
    Data::self->curDestroyObj.Remove(this);
    isStartDown = false;
    // The partner may be gone: tank 5's merge and the trials take it away.
    if (FollowC::self) {
        FollowC::self->existShootBiont = nullptr;
    }
    if (Player::self) {
        Player::self->AutoAttackEnemy = nullptr;
    }
}

void CheckDownGround::Start() {
    recordFirstPosition = Owner().Position();
}

void CheckDownGround::Update() {
    CheckDown();
}

void CheckDownGround::CheckDown() {
    if (HasComeToRest(Owner().Position(), isStartDown, recordFirstPosition, recordTime, kFallSample, kFallRest)) {
        WDebug::WLog("倾倒结束");
        Owner().Hide();
    }
}

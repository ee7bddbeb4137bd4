/*
 * Keeps the state of two monsters that arrive from the air, while their state behaviours do the
 * moving. For the pig, arrival clears `BeInvincible` and starts the countdown; a hit or the end of
 * that countdown then leads to `BurstBalloon`, which hands over to the falling states. The
 * parachute monster just has to turn to its target, at once or later.
 */
#include "enemies/droppers/BalloonPig.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "state/Data.h"

REGISTER(BalloonPig, Enemy, FIELDS(ball, ballBomEffect, shootTarPosOnLand, waitTm, bodys),
         STATE(isAttackDown, isLand, downTm, isDown), CALLS(SetCountDown));
REGISTER(Monster1_jiangluosan, Enemy, FIELDS(jiangluosan, movedownSpeed, fallDownEffect));

// Balloon pig

void BalloonPig::SubAwake() {
    // Kept because landing overwrites `shoottarpos` with the point on the ground.
    flyingAimPoint = shoottarpos;
}

void BalloonPig::SubOnEnable() {
    isFlyEnmey = true;
    isAttackDown = false;
    isLand = false;
    isDown = false;
    // Holds until the arrival state reaches its hover place; until then `IsCanReceiveAttack`
    // ignores hits.
    BeInvincible = true;
    myRigidbody->useGravity = false;
    if (ball) {
        ball->Show();
    }
    SetShadowShown(false);
    SetBodys(false);
}

void BalloonPig::SubDisable() {
    SetBodys(false);
    // The next life hangs from its balloon again, and is aimed at there.
    shoottarpos = flyingAimPoint;
}

void BalloonPig::SetComeState() {
    myAnimator->Play("Enter");
    SetState(StateEnum::Enter);
}

void BalloonPig::SetBodys(bool isShow) {
    for (const Ref<Object>& part : bodys) {
        part->SetActive(isShow);
    }
}

void BalloonPig::SetCountDown() {
    // A second call must not push the burst back: with `waitTm` 5, a start at time 12 bursts at
    // 17.
    if (isDown) {
        return;
    }
    isDown = true;
    downTm = Tool::time + waitTm;
}

void BalloonPig::SubUpdate() {
    if (isDown && downTm <= Tool::time) {
        // Time running out is played as a hit without damage. `BurstBalloon` clears `isDown`,
        // which keeps this from repeating.
        SetReceiveAttack(0, kZero, false, HurtType::NON, 0, false);
    }
}

bool BalloonPig::IsCanReceiveAttack(int /*attack*/, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/,
                                    float /*debuffTm*/) {
    // After the burst the answer follows `isLand`, so hits while it falls are refused. The hit
    // that bursts the balloon is refused too.
    if (isAttackDown || BeInvincible) {
        return isLand;
    }
    BurstBalloon();
    return false;
}

void BalloonPig::BurstBalloon() {
    isAttackDown = true;
    isFlyEnmey = false;
    isDown = false;
    // It stays one attacker: it only moves from the sky to the ground.
    List<Ref<Biont>>& ground = Data::self->curGroundEnemyBionts;
    if (!ground.Contains(this)) {
        ground.Add(this);
        Data::self->curAttakEnemyNum += 1;
    }
    Data::self->curAttakEnemyNum -= 1;
    Data::self->curSkyEnemyBionts.Remove(this);
    SetState(StateEnum::DownPre);
}

bool BalloonPig::GetIsCanBeAdsorption(Ref<Tornado> holder) {
    return isLand && Enemy::GetIsCanBeAdsorption(holder);
}

bool BalloonPig::CreateBubble() {
    return isLand && Enemy::CreateBubble();
}

// Parachute monster

void Monster1_jiangluosan::SetComeState() {
    myAnimator->Play("Born");
    SetState(StateEnum::Born);
}

void Monster1_jiangluosan::FaceTargetOnLanding() {
    isTurnPending = !attackTargetObj;
    if (isTurnPending) {
        return;
    }
    LookAlongZ(attackTargetObj->Owner());
    if (!IsFaceRight()) {
        // Built from `initScale` and not from the current scale, so a repeated call cannot flip
        // the model back.
        myAnimator->Owner().SetLocalScale(WithX(initScale, -initScale.x));
    }
}

void Monster1_jiangluosan::SubUpdate() {
    if (isTurnPending && attackTargetObj) {
        FaceTargetOnLanding();
    }
}

/*
 * Flies a dish backwards while part of it spins, and breaks it when shots have used up tablewareHp
 * or when it touches the tank. Both ways end in SetDead, whose isDead flag stops the flight,
 * further damage and further contact hits.
 */
#include "world/objects/Item_Tableware.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "player/tank/Player.h"
#include "world/mechanisms/PlayerSide.h"

REGISTER(Item_Tableware, Biont, FIELDS(moveSpeed, rotateSpeed, tablewareHp, disTime, rotateObj, panziAni),
         CALLS(SetDead));
REGISTER(TableWarAni, Component, CALLS(OnPanZiBrokeEnd));

void Item_Tableware::Update() {
    if (isDead) {
        return;
    }
    const float seconds = Time::Delta();
    if (rotateObj) {
        rotateObj->Rotate(-kUp * rotateSpeed * seconds);
    }
    Owner().Translate(-kForward * moveSpeed * seconds);
}

void Item_Tableware::SetReceiveAttack(int attack, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/,
                                      float /*debuffTm*/, bool /*isSetDeadLine*/) {
    WDebug::WLog("打到餐具", attack);
    if (isDead) {
        return;
    }
    // With tablewareHp 3, two hits of 2 leave 1 and -1, and the second one breaks the dish.
    tablewareHp -= attack;
    if (tablewareHp <= 0) {
        SetDead();
    }
}

void Item_Tableware::OnTriggerEnter(Collider& other) {
    if (isDead) {
        return;
    }
    if (const Ref<Player> player = PlayerSide::TankOf(other)) {
        HurtPlayer(*player);
        SetDead();
    }
}

// The tank loses a flat 1, with no push and no debuff time, whatever health the dish has left.
void Item_Tableware::HurtPlayer(Biont& player) {
    player.SetReceiveAttack(1, kZero, false, HurtType::Red, 0, false);
}

// Can be called from outside as well as from a hit or a contact; the guard keeps it to one
// animation and one hide timer.
void Item_Tableware::SetDead() {
    if (isDead) {
        return;
    }
    isDead = true;
    if (panziAni) {
        panziAni->Play("碎裂");
    }
    // The delay leaves the breaking animation time to be seen. Hiding depends on this timer, not
    // on the animation's end event.
    After(disTime, [this] { Owner().Hide(); });
}

void TableWarAni::OnPanZiBrokeEnd() {
    WDebug::WLog("盘子碎裂结束");
}

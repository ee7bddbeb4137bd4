/*
 * Small scene components that react to the tank's arrival or to being shown: they wake placed
 * monsters, open a door, run a fight against scenery, blow bubbles, and turn or move objects.
 * Trigger handlers sort colliders through PlayerSide, where Has takes whatever is on the player's
 * layer and TankOf only the tank. The state of a fight is shared through Data and ChapterMgr,
 * delays are deadlines against Tool::time, and motion is handed to Tween.
 */
#include "world/mechanisms/LevelTriggers.h"

#include "enemies/base/Enemy.h"
#include "enemies/zones/SceneEnemyCreat.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/mechanisms/PlayerSide.h"
#include "world/paths/WalkPathControl.h"

REGISTER(ActiveEnemy, Component, FIELDS(enemyCreate), STATE(isTriggle));
REGISTER(ActiveOpenDoor, Component, FIELDS(Door, rotationAngle, rotationTime, MonsterStartObj), CALLS(OpenDoor));
REGISTER(DecorateActivite, Component, FIELDS(activiteObj), STATE(isTriggered));
REGISTER(BubbleOrgan, Component, FIELDS(effect, showTm, hideTm, attackToPlayer, isLoopAttack, attackCD),
         STATE(ctlTm, isShow, attackTm, isCanAttack));
REGISTER(DoRotate, Component, FIELDS(ThisTF, RotateV3, time, IsLoop, _looptype, moveEase, isUnscaled, isSetSpeed),
         STATE(InitV3));
REGISTER(TestMonsterJump, Component, FIELDS(pathType, isJump), CALLS(DoPathJump));

namespace {

constexpr float kJumpSeconds = 2;
constexpr float kLookAhead = 0.1f;

// Switching off clears only the attack mode; the creation type stays at Freedom.
void StartFreeFight(bool isOn) {
    Data::self->isAttackMode = isOn;
    if (isOn) {
        ChapterMgr::self->CurEnemyCreatType = EnemyCreatType::Freedom;
    }
}

}  // namespace

void ActiveEnemy::Start() {
    enemyCreate->SetDetectionRadius();
}

void ActiveEnemy::OnTriggerEnter(Collider& other) {
    if (!PlayerSide::TankOf(other)) {
        return;
    }
    WDebug::WLog("触发怪物激活碰撞框激活怪物");
    enemyCreate->ActiveEnemies();
    isTriggle = true;
}

void ActiveOpenDoor::OnTriggerEnter(Collider& other) {
    if (PlayerSide::Has(other)) {
        OpenDoor();
    }
}

void ActiveOpenDoor::OpenDoor() {
    Tween::RotateLocal(Door, rotationAngle, rotationTime).SetEase(Ease::Linear).OnComplete(Guarded([this] {
        if (MonsterStartObj) {
            MonsterStartObj->Show();
        }
    }));
}

void DecorateActivite::OnTriggerEnter(Collider& other) {
    if (!PlayerSide::Has(other)) {
        return;
    }
    WDebug::WLog("玩家进入触发");
    isTriggered = true;
    activiteObj->Show();
    StartFreeFight(true);
}

void DecorateActivite::Update() {
    // The flag matters because the list may also be empty before the fight. Whatever activiteObj
    // brings must be in curDestroyObj by the next Update, or the fight ends at once.
    if (isTriggered && Data::self->curDestroyObj.empty()) {
        Owner().Hide();
        StartFreeFight(false);
    }
}

void BubbleOrgan::Start() {
    isShow = true;
    effect->Show();
    ctlTm = Tool::time + showTm;
    attackTm = 0;
    isCanAttack = true;
}

void BubbleOrgan::Update() {
    // With the default times, bubbles that come out at second 10 go in at 13 and come out again at
    // 15.
    if (Tool::time >= ctlTm) {
        isShow = !isShow;
        effect->SetActive(isShow);
        ctlTm = Tool::time + (isShow ? showTm : hideTm);
    }
    if (isShow && Tool::time >= attackTm) {
        isCanAttack = true;
    }
}

void BubbleOrgan::OnTriggerEnter(Collider& other) {
    // The two trigger handlers split the work by isLoopAttack: this one hurts once for each entry,
    // OnTriggerStay again and again.
    if (isLoopAttack || !isShow) {
        return;
    }
    HurtTank(other);
    TrapEnemy(other);
}

void BubbleOrgan::OnTriggerStay(Collider& other) {
    if (!isLoopAttack || !isShow) {
        return;
    }
    // Monsters are trapped without regard to the cooldown, which paces only the hits on the tank.
    TrapEnemy(other);
    // The tank is looked for before the cooldown is spent, so a monster or a shot in the bubbles
    // doesn't use up its hit. With attackCD at 1, a hit at second 10 allows the next from 11.
    if (isCanAttack && PlayerSide::TankOf(other)) {
        HurtTank(other);
        isCanAttack = false;
        attackTm = Tool::time + attackCD;
    }
}

void BubbleOrgan::HurtTank(Collider& other) {
    if (const Ref<Player> tank = PlayerSide::TankOf(other)) {
        tank->SetReceiveAttack(attackToPlayer, kZero, false, HurtType::HardHurt, 0, false);
    }
}

void BubbleOrgan::TrapEnemy(Collider& other) {
    if (other.Layer() != Data::self->enemyLayer) {
        return;
    }
    if (const Ref<Enemy> enemy = other.Owner().GetInParents<Enemy>()) {
        enemy->CreateBubble();
    }
}

void DoRotate::OnCreate() {
    if (!ThisTF) {
        ThisTF = Owner();
    }
    // Taken before the first turn, since OnDisable puts the object back to these angles.
    InitV3 = ThisTF->LocalEulerAngles();
}

void DoRotate::OnEnable() {
    Tween turn = Tween::RotateLocal(ThisTF, RotateV3, time, RotateMode::Beyond360)
                     .SetSpeedBased(isSetSpeed)
                     .SetRealTime(isUnscaled);
    if (IsLoop) {
        turn.SetLoops(Tween::kForever, _looptype).SetEase(moveEase);
    }
}

void DoRotate::OnDisable() {
    // The tween goes first, as a running one would turn the object away from the restored angles.
    // Other tweens on ThisTF end with it.
    Tween::KillAll(ThisTF);
    ThisTF->SetLocalEulerAngles(InitV3);
}

void TestMonsterJump::Start() {
    if (isJump) {
        DoPathJump();
    }
}

void TestMonsterJump::DoPathJump() {
    Tween::Path(Owner(), pathType->pointPath, kJumpSeconds, {.lookAhead = kLookAhead});
}

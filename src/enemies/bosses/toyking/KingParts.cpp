/*
 * Drives the animators of the toy king's parts by writing the number of an enum value to "StateI".
 * Each part publishes itself in self and stores its place on creation, so that enabling it again
 * undoes what the last death moved. The king and the soldiers refuse ordinary states once the boss
 * is dead, while the car takes them at any time.
 */
#include "enemies/bosses/toyking/KingParts.h"

#include "enemies/bosses/toyking/BossKingOfTool.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"

// Numbers differ between the parts: 死亡 is 3 for the king and the soldiers but 1 for the car, and
// 嘲讽 is 1 for the king but 2 for the soldiers.
ENUM(MonsterKingTool::KingToolState, 待机, 嘲讽, 攻击, 死亡, 发抖);
ENUM(MonsterKingCar::AniState, 行走, 死亡);
ENUM(MonsterKingSoldier::KingSoldierState, 待机, 扔炸弹, 嘲讽, 死亡);
REGISTER(MonsterKingTool, Component, FIELDS(kingAni), STATE(oldPos));
REGISTER(MonsterKingCar, Component, FIELDS(carAni, carDriverAni));
REGISTER(MonsterKingSoldier, Component, FIELDS(kingSoldierAni));

namespace {

// Without a boss this is false, so states still get through.
bool IsBossDead() {
    return BossKingOfTool::self && BossKingOfTool::self->isDead;
}

void WriteState(Animator& animator, auto state) {
    animator.SetInteger("StateI", static_cast<int>(state));
}

/// Leaves its place for the boss's body, which outlasts the wreck.
void HangOnTheBody(Object& part) {
    part.SetParent(BossKingOfTool::self->Owner());
}

}  // namespace

// The king

void MonsterKingTool::OnCreate() {
    self = this;
    oldPos = Owner().LocalPosition();
}

void MonsterKingTool::OnEnable() {
    self = this;
    // Takes back the drop of SetDaed and the move of the death clip's event.
    Owner().SetLocalPosition(oldPos);
    Owner().SetLocalEulerAngles(kZero);
}

void MonsterKingTool::SetState(KingToolState state) {
    if (!IsBossDead()) {
        WriteState(*kingAni, state);
    }
}

void MonsterKingTool::SetDaed() {
    // Has to run while isDead is still false, or this state is dropped and only the tweens play.
    SetState(KingToolState::死亡);
    // Sinks him by 5 from where he is, for example from y 7 to 2, while he turns upright.
    Tween::MoveY(Owner(), Owner().Position().y - 5, 1);
    Tween::Rotate(Owner(), kZero, 1);
}

// The car

void MonsterKingCar::OnCreate() {
    self = this;
    driverHome = carDriverAni->Owner().Parent();
    driverSeat = carDriverAni->Owner().LocalPosition();
}

void MonsterKingCar::OnEnable() {
    self = this;
    Object& driver = carDriverAni->Owner();
    // He is put back only if a death took him out of the car; his turn of 180 degrees is undone in
    // either case.
    if (driver.Parent() != driverHome) {
        driver.SetParent(driverHome, Keep::Local);
        driver.SetLocalPosition(driverSeat);
    }
    driver.SetLocalEulerAngles(kZero);
}

void MonsterKingCar::SetAniState(bool isCar, AniState state) {
    WriteState(isCar ? *carAni : *carDriverAni, state);
}

void MonsterKingCar::SetDead() {
    Object& driver = carDriverAni->Owner();
    HangOnTheBody(driver);
    Tween::RotateLocal(driver, {0, 180, 0}, 1);
    WriteState(*carAni, AniState::死亡);
    WriteState(*carDriverAni, AniState::死亡);
}

// The soldiers

void MonsterKingSoldier::OnCreate() {
    self = this;
    home = Owner().Parent();
    post = Owner().LocalPosition();
}

void MonsterKingSoldier::OnEnable() {
    self = this;
    if (Owner().Parent() != home) {
        Owner().SetParent(home, Keep::Local);
        Owner().SetLocalPosition(post);
    }
}

void MonsterKingSoldier::SetAniState(KingSoldierState state) {
    if (!IsBossDead()) {
        WriteState(*kingSoldierAni, state);
    }
}

void MonsterKingSoldier::SetDead() {
    HangOnTheBody(Owner());
    // Written directly and not through SetAniState, so it arrives even if isDead is already set.
    WriteState(*kingSoldierAni, KingSoldierState::死亡);
}

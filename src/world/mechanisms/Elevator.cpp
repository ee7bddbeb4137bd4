/*
 * Carries the tank and its partner on a platform from its starting place towards a target.
 * ElevatorStart reacts to the tank, shuts the doors, ties the riders to the platform and starts
 * ElevatorMove. That one moves by a fixed direction and speed in Update and, when its time is up,
 * calls back into Arrive, which opens the second door and frees the riders.
 */
#include "world/mechanisms/Elevator.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/ui/OptionalPart.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/mechanisms/MoveWithPlatform.h"
#include "world/mechanisms/PlayerSide.h"

REGISTER(ElevatorMove, Component, FIELDS(target, speed), STATE(dir, moveTm, isStartMove, endMoveTm));
REGISTER(ElevatorStart, Component, FIELDS(doors, others), STATE(isEnter, move), CALLS(SetMove));

// The course is fixed here, so speed must not be zero. A target 12 units away at speed 3 gives a
// ride of 4 seconds.
void ElevatorMove::OnCreate() {
    dir = target->Position() - Owner().Position();
    moveTm = Length(dir) / speed;
}

void ElevatorMove::Active(std::function<void()> afterMove) {
    afterMoveAction = std::move(afterMove);
    isStartMove = true;
    endMoveTm = Tool::time + moveTm;
}

float ElevatorMove::GetSpeedZ() const {
    // For a direction of (0, 3, 4) and speed 10, the z part is 8.
    return (Normalized(dir) * speed).z;
}

void ElevatorMove::Update() {
    if (!isStartMove) {
        return;
    }
    Owner().MoveBy(Normalized(dir) * speed * Tool::deltaTime);
    // The clock ends the ride, not the position.
    if (endMoveTm <= Tool::time) {
        isStartMove = false;
        // A copy, since the action may start another ride.
        if (const auto action = std::exchange(afterMoveAction, nullptr)) {
            action();
        }
    }
}

void ElevatorStart::OnLoaded(const Json& source) {
    if (doors.Count() < 2) {
        source.Fail("an elevator needs two doors, the second of which opens on arrival");
    }
}

void ElevatorStart::OnCreate() {
    ShowDoors(false);
    SetOthers(false);
    isEnter = false;
    // SetMove uses this unchecked, so the trigger has to belong to a platform with an
    // ElevatorMove.
    move = Owner().GetInParents<ElevatorMove>();
}

void ElevatorStart::OnTriggerEnter(Collider& other) {
    if (isEnter || !PlayerSide::TankOf(other)) {
        return;
    }
    isEnter = true;
    SetMove();
}

void ElevatorStart::SetMove() {
    SetOthers(true);
    ShowDoors(true);
    move->Active(Guarded([this] { Arrive(); }));
    Owner().Hide();
    const Ref<Object> platform = move->Owner();
    if (Player::self) {
        Player::self->SetAboutPlane(true, platform);
    }
    Data::self->objectPool->move->SetMove(platform);
    // The partner may be gone: tank 5's merge and the trials take it away.
    if (FollowC::self) {
        FollowC::self->Owner().SetParent(platform, Keep::World);
        FollowC::self->SetState(FollowC::StateEnum::Follow);
    }
}

void ElevatorStart::Arrive() {
    // OnLoaded has made sure that this door exists. The other doors stay shut behind the tank.
    doors[1]->Hide();
    // Either rider may have vanished during the ride, so both are checked again.
    if (Player::self) {
        Player::self->SetAboutPlane(false, nullptr);
    }
    if (FollowC::self) {
        FollowC::self->Owner().SetParent(nullptr, Keep::World);
    }
}

void ElevatorStart::ShowDoors(bool isShow) {
    SetActiveIfAny(doors, isShow);
}

void ElevatorStart::SetOthers(bool isShow) {
    SetActiveIfAny(others, isShow);
}

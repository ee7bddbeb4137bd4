/*
 * Carries a dead enemy along a path: SetDeadMove starts the tween, each waypoint renews the
 * heading in `lookQua`, and EndFlight undoes the changes and hides both objects.
 */
#include "enemies/base/DeadLine.h"

#include "enemies/base/Enemy.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"

REGISTER(DeadLinePath, BezierPathBase);
REGISTER(DeadLine, Component, FIELDS(deadLinePath));

void DeadLine::OnCreate() {
    if (!deadLinePath) {
        deadLinePath = Get<DeadLinePath>();
    }
}

void DeadLine::SetDeadMove(Enemy& enemy) {
    // Shown first, because a DeadLinePath on this object samples its curve on being enabled, and
    // SetPathMove needs those points.
    Owner().Show();
    target = enemy;
    enemy.myRigidbody->useGravity = false;
    enemy.myRigidbody->velocity = kZero;
    enemy.lookQua = enemy.Owner().Rotation();
    enemy.moveTween.Kill();
    flight = deadLinePath->SetPathMove(enemy.Owner())
                 .OnWaypoint(Guarded([this](int index) { LookAtPoint(index); }))
                 .OnComplete(Guarded([this] { EndFlight(); }));
    enemy.moveTween = flight;
}

void DeadLine::Update() {
    // The corpse was taken away in mid-flight.
    if (!flight) {
        Owner().Hide();
    }
}

void DeadLine::LookAtPoint(int index) {
    // An index past the sampled points keeps the last heading.
    if (deadLinePath->realPoints.HasIndex(index)) {
        target->lookQua = LookRotation(deadLinePath->realPoints[index] - target->Owner().Position());
    }
}

void DeadLine::EndFlight() {
    // Undone before hiding, since the enemy's object may live again.
    target->myRigidbody->useGravity = true;
    target->Owner().SetRotation(kNoRotation);
    Time::SetScale(1);
    target->Owner().Hide();
    Owner().Hide();
}

/*
 * Throws the tank along the points of springPath. The first touch takes control, gravity and speed
 * from the tank; then SetPlayerMove runs at once, or, if the path has isReadyStart, is left in
 * readyComplete while Update keeps asking for the crouch. Land ends the flight and gives back what
 * the touch took. The tank is held in player throughout, and later steps test it again because it
 * may vanish in between.
 */
#include "world/mechanisms/Spring.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/time/TimeManager.h"
#include "player/tank/Player.h"
#include "world/mechanisms/PlayerSide.h"
#include "world/paths/BezierPathBase.h"

REGISTER(Spring, Component, FIELDS(springPath, bounceEffect), STATE(player, isCollider, isWaitingForReady),
         CALLS(SetPlayerMove));

namespace {

constexpr float kBounceScale = 1.2f;
constexpr float kBounceOut = 0.1f;  // seconds
constexpr float kBounceBack = 0.5f;

}  // namespace

void Spring::OnCreate() {
    initScale = Owner().LocalScale();
    if (!springPath && Owner().Parent()) {
        springPath = Owner().Parent()->Get<SpringPath>();
    }
    timeManager = Owner().GetInParents<TimeManager>();
    player = nullptr;
    isCollider = false;
}

void Spring::OnTriggerEnter(Collider& other) {
    const Ref<Player> tank = PlayerSide::TankOf(other);
    if (isCollider || !tank) {
        return;
    }
    player = tank;
    isCollider = true;
    Bounce();
    // With these three taken, neither input nor falling carries the tank off while it waits or
    // flies. Land has to undo them.
    tank->IsDisControl = true;
    tank->thisRigidbody->useGravity = false;
    tank->thisRigidbody->velocity = kZero;
    if (springPath->isReadyStart) {
        // The callback is in place before the crouch is asked for, so it is there even if the
        // state changes within that call.
        tank->readyComplete = Guarded([this] { SetPlayerMove(); });
        isWaitingForReady = true;
        AskToGetReady();
    } else {
        if (timeManager && timeManager->IsEnabled()) {
            timeManager->DoSlowmotion();
        }
        SetPlayerMove();
    }
}

void Spring::Bounce() {
    if (bounceEffect) {
        bounceEffect->Show();
    }
    const Ref<Object> pad = Owner();
    // A pad of scale 1 swells to 1.2 and settles back. Both steps work from initScale, not from
    // the current size, so no error builds up.
    Tween::Scale(pad, initScale * kBounceScale, kBounceOut).OnComplete(Guarded([this, pad] {
        Tween::Scale(pad, initScale, kBounceBack);
    }));
}

void Spring::Update() {
    if (isWaitingForReady) {
        AskToGetReady();
    }
}

// A tank that is hurt, in a skill or being thrown refuses the crouch: it is asked again in each frame until it takes
// it, or it would hang in the air without control.
void Spring::AskToGetReady() {
    if (!player) {
        isWaitingForReady = false;
        return;
    }
    if (player->curStateType != Player::StateEnum::RushReady) {
        player->SetState(Player::StateEnum::RushReady);
    }
    // The state is read back because SetState may have been refused.
    isWaitingForReady = player->curStateType != Player::StateEnum::RushReady;
}

void Spring::SetPlayerMove() {
    if (!player) {
        return;
    }
    Player& tank = *player;
    // Dropped first, so that a later crouch doesn't start this throw again.
    tank.readyComplete = nullptr;
    tank.SetState(Player::StateEnum::Rushing);
    // An earlier move still running would pull the tank's position against the new one.
    tank.moveTween.Kill();
    const List<Vec3>& points = springPath->realPoints;
    tank.moveTween = springPath->SetPathMove(tank.Owner())
                         .OnWaypoint(Guarded([this, &points](int index) {
                             if (player && points.HasIndex(index)) {
                                 // From the tank to the waypoint: a tank at (0, 1, 0) and a point
                                 // at (0, 4, 4) give (0, 3, 4), forward and up.
                                 const Vec3 toPoint = points[index] - player->Owner().Position();
                                 player->lookQua = LookRotation(toPoint);
                             }
                         }))
                         .OnComplete(Guarded([this] { Land(); }));
}

void Spring::Land() {
    if (!player) {
        return;
    }
    Player& tank = *player;
    tank.moveTween = {};
    tank.IsDisControl = false;
    tank.thisRigidbody->useGravity = true;
    tank.Owner().SetEulerAngles(kZero);
    tank.thisRigidbody->velocity = kZero;
    // Done for both ways of starting, though only the throw without a crouch may have called
    // DoSlowmotion.
    Time::SetScale(1);
    tank.SetState(Player::StateEnum::RushEnd);
}

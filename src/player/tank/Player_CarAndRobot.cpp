/*
 * Checks that a role's two forms fit together, puts the car in play and later swaps the forms
 * through TakeOverFrom. One form is shown at a time, and Player::self follows it: OnCreate sets it
 * to the car, and each hand-over moves it on.
 */
#include "player/tank/Player_CarAndRobot.h"

#include "engine/reflect/Register.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"

REGISTER(Player_CarAndRobot, Component, FIELDS(playerCar, playerRobort), STATE(self));

void Player_CarAndRobot::OnLoaded(const Json& source) {
    if (!playerCar || !playerRobort || playerCar->id != playerRobort->id) {
        source.Fail("a two-form role needs a playerCar and a playerRobort with the same id");
    }
    if (!playerCar->IsCarForm() || !playerRobort->BePlayerTransform || !playerRobort->BeTransformRobot) {
        source.Fail("both forms need BePlayerTransform, and only the robot BeTransformRobot");
    }
    if (playerRobort->Owner().IsActive()) {
        source.Fail("the robot must start hidden");
    }
}

void Player_CarAndRobot::OnCreate() {
    self = this;
    Player::self = playerCar;
    playerCar->Owner().Show();
    playerRobort->Owner().Hide();
}

void Player_CarAndRobot::SetTransformRobot() {
    playerRobort->TakeOverFrom(*playerCar);
    // Done after the hand-over, because TakeOverFrom still gives the plane its new target.
    if (playerRobort->id == Player::kRacerId && FollowC::self) {
        // The plane is now part of the mech.
        Object& plane = FollowC::self->Owner();
        plane.Hide();
        plane.Destroy();
    }
}

void Player_CarAndRobot::SetTransformCar() {
    playerCar->TakeOverFrom(*playerRobort);
}

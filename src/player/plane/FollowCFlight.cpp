// The plane as the ship that the player steers in the fly mode.

#include "player/plane/FollowC.h"

void FollowC::SetFlyModel() {
    NotYetWritten("FollowC::SetFlyModel");
}

void FollowC::UpdateFlyTouchMove() {
    NotYetWritten("FollowC::UpdateFlyTouchMove");
}

void FollowC::RemoveAllVirus() {
    NotYetWritten("FollowC::RemoveAllVirus");
}

void FollowC::SetFlyControl(bool hasControl) {
    BeControlMove = hasControl;
    SetCanShoot(hasControl);
    SetState(hasControl ? StateEnum::FlyShoot_Attack : StateEnum::FlyShoot_Idle);
}

void FollowC::SetCanShoot(bool canShoot) {
    if (flyShoot) {
        flyShoot->SetActive(canShoot);
    }
}

/*
 * Keeps the road growing and clears away passed signs. A tank entering a piece's trigger makes the
 * manager lay the next piece, and the manager rearms the trigger of the piece it lays. A sign gets
 * its text after it is shown, watches until the tank has left it behind, and then asks the manager
 * to pool it.
 */
#include "flow/endless/EndlessRoad.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Text3D.h"
#include "flow/endless/EndLessModeMgr.h"
#include "framework/base/Tool.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/mechanisms/PlayerSide.h"

REGISTER(SingleRoad, Component, FIELDS(lastRoad, trigger));
REGISTER(RoadCreatTrigger, Component, STATE(isTrigger));
REGISTER(RoadSigns, Component, FIELDS(icon, num, destroyTime), STATE(isHide));

void SingleRoad::OnCreate() {
    if (!lastRoad) {
        Log::Error("{}miss lastRoad", Owner().Name());
    }
}

void RoadCreatTrigger::OnTriggerEnter(Collider& other) {
    if (isTrigger || !PlayerSide::TankOf(other) || !EndLessModeMgr::Instance) {
        return;
    }
    isTrigger = true;
    EndLessModeMgr::Instance->OnLoadNextRoad();
}

void RoadSigns::OnEnable() {
    for (const Ref<Object>& decoration : icon) {
        // A pooled sign comes back with the icon of its last use still showing. SetData must
        // therefore follow the showing, not precede it.
        decoration->Hide();
    }
    isHide = false;
}

void RoadSigns::SetData(int distance) {
    num->text = fmt::format("{}M", distance);
    if (!icon.empty()) {
        icon[Random::Int(0, icon.Count())]->Show();
    }
}

void RoadSigns::Update() {
    const Ref<Player> tank = Player::self;
    if (!tank || isHide || !Data::self->isAttackMode || !EndLessModeMgr::Instance) {
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    const float distance = camera ? std::abs(Owner().Position().x - camera->Owner().Position().x) : 0;
    if (Tool::CheckInCamera(Owner(), distance) || Owner().Position().z >= tank->Owner().Position().z) {
        return;
    }
    // Set before the delayed hide, so that the frames during the wait do not ask again and pool
    // the same sign twice.
    isHide = true;
    EndLessModeMgr::Instance->HidePoolItem(&Owner(), kHideDelay);
}

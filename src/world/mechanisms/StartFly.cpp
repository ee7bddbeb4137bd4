/*
 * Two triggers for the tank: StartFly passes the chapter to the plane, WinPoint wins it. In both,
 * isCollider blocks a second run until the component is enabled again. WinLevel is static, so a
 * win such as the one in Cage needs no WinPoint in the scene.
 */
#include "world/mechanisms/StartFly.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "flow/story/Conversation.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/mechanisms/PlayerSide.h"

REGISTER(StartFly, Component, FIELDS(fixPos), STATE(isCollider), CALLS(SetFly));
REGISTER(WinPoint, Component, STATE(isCollider));

void StartFly::OnTriggerEnter(Collider& other) {
    if (isCollider || !PlayerSide::TankOf(other)) {
        return;
    }
    WDebug::WLog("玩家在此进入飞行模式");
    isCollider = true;
    SetFly();
    Owner().Hide();
}

void StartFly::SetFly() {
    Data& data = *Data::self;
    data.beBtnDisable = true;
    FollowC& plane = FollowC::BringBackForSky();
    plane.existShootBiont = nullptr;
    plane.isNoBossFly = true;
    Player::self->SetIdle();
    // A scene started on its own gets the plane but no dialogue.
    if (data.isDirectStart) {
        return;
    }
    // With the default fixPos, an unturned, unscaled plane at (0, 50, 100) puts the bubble at (0,
    // 40, 110).
    const Vec3 place = plane.Owner().TransformPoint(fixPos);
    const Ref<Object> dialog = data.uiPool->SetSpawn(data.PlayerDialogue, place, kNoRotation);
    dialog->Show();
    dialog->Get<Conversation>()->SetPlaneToSky(place);
}

void WinPoint::OnTriggerEnter(Collider& other) {
    const Ref<Player> tank = PlayerSide::TankOf(other);
    if (isCollider || !tank) {
        return;
    }
    WinLevel();
    WDebug::WLog("玩家失控_WindPoint");
    tank->IsDisControl = true;
    isCollider = true;
}

void WinPoint::WinLevel() {
    Data::self->isGameWin = true;
    if (Data::self->isDirectStart || !GamePanel::self) {
        Log::Info("胜利了");
    } else {
        GamePanel::self->showGameWin();
    }
}

/*
 * Each frame the current speed times the frame's length is added to a running texture offset,
 * which is then wrapped and written to the renderer's own material. Switching on sets the speed
 * back to the base and picks the offset up from the material. A speed change runs inside the same
 * per-frame step, until its end time on the game clock.
 */
#include "world/scenery/ChangeMaterialOffest.h"

#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "framework/base/Tool.h"

REGISTER(ChangeMaterialOffest, Component, FIELDS(x, y, isIgnoreTimeScale),
         STATE(V2, MoveX, MoveY, moveDis, isChangeSpeed, changeSpeedX, changeSpeedY, targetX, targetY, endChangeTm),
         CALLS(setMove, SetDoubleSpeed));

namespace {

constexpr float kChangeSeconds = 2;

/// Keeps an offset within -1 .. 1; exactly 1 or -1 stays.
float Wrapped(float offset) {
    if (offset > 1) {
        return offset - 1;
    }
    if (offset < -1) {
        return offset + 1;
    }
    return offset;
}

}  // namespace

void ChangeMaterialOffest::OnCreate() {
    thisRenderer = Owner().Get<Renderer>();
}

void ChangeMaterialOffest::OnEnable() {
    MoveX = x;
    MoveY = y;
    V2 = thisRenderer ? thisRenderer->OwnMaterial().MainTextureOffset() : Vec2();
}

void ChangeMaterialOffest::setMove(float moveX, float moveY) {
    MoveX = moveX;
    MoveY = moveY;
}

void ChangeMaterialOffest::SetDoubleSpeed(float speedAdd) {
    targetX = speedAdd > 0 ? x * speedAdd : x;
    targetY = speedAdd > 0 ? y * speedAdd : y;
    // The change is linear from the speed that holds now, so a call during a running change starts
    // without a jump: from 0.2 to a target of 0.6 it adds 0.2 a second.
    changeSpeedX = (targetX - MoveX) / kChangeSeconds;
    changeSpeedY = (targetY - MoveY) / kChangeSeconds;
    isChangeSpeed = true;
    endChangeTm = Tool::time + kChangeSeconds;
}

void ChangeMaterialOffest::Update() {
    const float dt = isIgnoreTimeScale ? Tool::unscaledDeltaTime : Tool::deltaTime;
    if (isChangeSpeed) {
        if (Tool::time >= endChangeTm) {
            // Set outright, since the summed frame steps seldom end exactly on the target.
            MoveX = targetX;
            MoveY = targetY;
            isChangeSpeed = false;
        } else {
            MoveX += changeSpeedX * dt;
            MoveY += changeSpeedY * dt;
        }
    }
    moveDis = Vec2(MoveX * dt, MoveY * dt);
    V2 += moveDis;
    V2 = Vec2(Wrapped(V2.x), Wrapped(V2.y));
    if (thisRenderer) {
        thisRenderer->OwnMaterial().SetMainTextureOffset(V2);
    }
}

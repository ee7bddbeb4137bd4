/*
 * Slides a picture along z and, once it is past the edge of the view, moves it to the opposite
 * side, where it pauses. Each showing restarts the timers and empties Areas, which makes GetArea
 * measure again. Update moves the picture only after the start delay and then any wrap delay have
 * run out.
 */
#include "world/scenery/ChangeInCameraMove.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

ENUM(ChangeInCameraMove::MoveType, MoveToLeftOrRight);
REGISTER(ChangeInCameraMove, Component, FIELDS(moveType, delayStartTime, nextDelayTime, moveSpeed),
         STATE(myHeight, myWidth, myTF, limitZ, limitWidth, startDelay, nextDelay), CALLS(GetArea));

void ChangeInCameraMove::OnEnable() {
    startDelay = delayStartTime;
    nextDelay = 0;
    Areas.clear();
}

void ChangeInCameraMove::Update() {
    startDelay -= Time::Delta();
    if (startDelay > 0) {
        return;
    }
    nextDelay -= Time::Delta();
    if (nextDelay > 0) {
        return;
    }
    GetArea();
    if (moveType != MoveType::MoveToLeftOrRight) {
        return;
    }
    Tool::SetPositionZ(Owner(), Owner().Position().z + moveSpeed * Tool::deltaTime);
    Wrap();
}

void ChangeInCameraMove::Wrap() {
    const float z = Owner().Position().z;
    // A whole width is left as margin: with limitZ -10, limitWidth 20 and myWidth 4, the picture
    // wraps below -14 and reappears at 14.
    if (moveSpeed < 0 && limitZ > z + myWidth) {
        Tool::SetPositionZ(Owner(), limitZ + limitWidth + myWidth);
        nextDelay = nextDelayTime;
    } else if (moveSpeed > 0 && z - myWidth > limitZ + limitWidth) {
        Tool::SetPositionZ(Owner(), limitZ - myWidth);
        nextDelay = nextDelayTime;
    }
}

// The picture's texture is taken at one texel a screen pixel, its width doubled.
void ChangeInCameraMove::GetArea() {
    const Ref<Camera> camera = Camera::Main();
    // A filled Areas marks the measuring as done. Without a camera it stays empty, so the next
    // moving update tries again.
    if (!camera || !Areas.empty()) {
        return;
    }
    const Ref<Renderer> renderer = Owner().Get<Renderer>();
    const Material material = renderer ? renderer->SharedMaterial() : Material();
    const Texture texture = material ? material.MainTexture() : Texture();
    const float widthPixels = texture ? 2.0f * texture.Width() : 0;
    const float heightPixels = texture ? static_cast<float>(texture.Height()) : 0;
    const Vec3 position = Owner().Position();
    const Vec3 screen = camera->WorldToScreenPoint(position);
    const Vec3 corner = camera->ScreenToWorldPoint({screen.x - widthPixels / 2, screen.y - heightPixels / 2, screen.z});
    // The corner lies half a picture from the centre, hence the doubling; without a texture both
    // sizes are 0.
    myWidth = 2 * std::abs(position.z - corner.z);
    myHeight = 2 * std::abs(position.y - corner.y);
    // The view widens with distance, so its corners are taken at the picture's own distance along
    // x.
    const ViewCorners corners = Tool::GetCorners(camera, std::abs(position.x - camera->Owner().Position().x));
    Areas.assign(corners.begin(), corners.end());
    limitZ = corners[2].z;
    limitWidth = corners[1].z - corners[0].z;
}

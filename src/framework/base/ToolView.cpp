/*
 * Tests points against the main camera's view in two ways. CheckInCamera() and CheckInCameraRect()
 * compare y and z with the corners of the view at a depth the caller gives. CheckIsOutOfCamera()
 * takes the depth from the point itself and looks only at the offset along the level's axis.
 */
#include "engine/render/Camera.h"
#include "framework/base/Tool.h"
#include "state/Data.h"

namespace {

/// `margins` are added to the top, bottom, left and right bounds.
bool IsInMainView(Vec3 point, float depth, Vec4 margins) {
    // Margins are added as they are, so widening takes negative bottom and left values: a left
    // bound of -8 with a margin of -2 becomes -10. The z bounds assume that z grows from the
    // view's left to its right.
    const auto [upperLeft, upperRight, lowerLeft, lowerRight] = Tool::GetCorners(Camera::Main(), depth);
    return point.z <= upperRight.z + margins.w && point.z >= upperLeft.z + margins.z &&
           point.y <= upperRight.y + margins.x && point.y >= lowerRight.y + margins.y;
}

}  // namespace

ViewCorners Tool::GetCorners(Ref<Camera> thisCamera, float distance) {
    if (!thisCamera) {
        return {kZero, kZero, kZero, kZero};
    }
    const Object& eye = thisCamera->Owner();
    const Vec2 half = thisCamera->ViewSizeAt(distance) / 2.0f;
    const Vec3 middle = eye.Position() + eye.Forward() * distance;
    const Vec3 right = eye.Right() * half.x;
    const Vec3 up = eye.Up() * half.y;
    return {middle - right + up, middle + right + up, middle - right - up, middle + right - up};
}

bool Tool::CheckInCamera(const Object& target, float distance) {
    return IsInMainView(target.Position(), distance, Vec4(0));
}

bool Tool::CheckInCameraRect(const Object& target, float disCamera) {
    return IsInMainView(target.Position(), disCamera, Data::self->ObjOutCameraRectV4);
}

bool Tool::CheckIsOutOfCamera(Vec3 target, float distance) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return true;
    }
    const Vec3 offset = glm::abs(target - camera->Owner().Position());
    const bool runsAlongX = Data::self->isPlayerTrunX;
    const float depth = runsAlongX ? offset.z : offset.x;
    const float across = runsAlongX ? offset.x : offset.z;
    // Half the view's width at the point's depth, plus the allowance. For an offset of 9 along the
    // level, a width of 16 and a distance of 2, 9 <= 8 + 2 holds and the point counts as inside.
    return across <= camera->ViewSizeAt(depth).x / 2 + distance;
}

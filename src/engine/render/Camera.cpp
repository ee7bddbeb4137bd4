/*
 * Lists the cameras that exist, picks from them those that run, and converts points between world,
 * viewport and screen. World and viewport points meet in the camera's local space, scaled by
 * ViewSizeAt; screen points are viewport points times the screen's size. Depth passes through
 * unscaled, which lets a point be converted back.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"

REGISTER(Camera, Component, FIELDS(fieldOfView, nearClip, farClip, depth, cullingMask, background, parallelHeight));

namespace {

/// Oldest first. Never destroyed, because objects may outlive other statics.
std::vector<Camera*>& AllCameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

}  // namespace

Camera::Camera() {
    AllCameras().push_back(this);
}

Camera::~Camera() {
    std::erase(AllCameras(), this);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : AllCameras()) {
        if (camera->IsRunning() && camera->Owner().Tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::Active() {
    std::vector<Camera*> cameras = AllCameras();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsRunning(); });
    // Cameras of equal depth keep the order in which they were made.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // With a field of view of 60 degrees, the height at distance 10 is 20 * tan(30°), about 11.5.
    // In a parallel view, distance plays no part.
    return Vec2(Aspect(), 1) *
           (parallelHeight > 0 ? parallelHeight : 2 * distance * std::tan(Radians(fieldOfView) / 2));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Owner().InverseTransformDirection(point - Owner().Position());
    const Vec2 viewSize = ViewSizeAt(local.z);
    // In a perspective view the size is zero at the eye's own depth, where the division would
    // fail.
    if (viewSize.y == 0) {
        return kZero;
    }
    return {Vec2(local) / viewSize + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return Owner().Position() + Owner().TransformDirection(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    return point / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    return point * Vec3(Screen::Size(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    if (parallelHeight > 0) {
        return {ScreenToWorldPoint(Vec3(point, nearClip)), Owner().Forward()};
    }
    // The step goes exactly 1 deep, so `nearClip` steps end on the near plane. Off the middle it
    // is longer than 1, so only the direction is normalized.
    const Vec3 step = Owner().TransformDirection(Vec3((point / Screen::Size() - 0.5f) * ViewSizeAt(1), 1));
    return {Owner().Position() + step * nearClip, Normalized(step)};
}

View Camera::GetView(Vec2 size) const {
    if (parallelHeight > 0) {
        return View::Parallel(Owner().Position(), Owner().Rotation(), parallelHeight, farClip, size);
    }
    return View::Perspective(Owner().Position(), Owner().Rotation(), fieldOfView, nearClip, farClip, size);
}

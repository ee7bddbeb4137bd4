/*
 * Works out a camera's axes, clip matrix and bounding planes once, then answers from them what may
 * be in the picture and how large it appears. `Perspective` and `Parallel` differ in focal length
 * and projection and share `Finish`; the queries change nothing.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float kOutlinePictureHeight = 720;

}  // namespace

View View::Perspective(Vec3 position, Quat rotation, float fieldOfView, float nearClip, float farClip, Vec2 size) {
    View view;
    const float angle = glm::radians(fieldOfView);
    // With 90 degrees and 540 rows this gives 540 / (2 * 1) = 270 pixels a unit at depth 1.
    view.focalLength = size.y / (2 * std::tan(angle / 2));
    view.farClip = farClip;
    view.Finish(position, rotation, glm::perspectiveLH_NO(angle, size.x / size.y, nearClip, farClip), size);
    return view;
}

View View::Parallel(Vec3 position, Quat rotation, float height, float farClip, Vec2 size) {
    View view;
    view.parallel = true;
    view.focalLength = size.y / height;
    view.farClip = farClip;
    const Vec2 half = size / view.focalLength / 2.0f;
    view.Finish(position, rotation, glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.0f, farClip), size);
    return view;
}

void View::Finish(Vec3 eye, Quat rotation, const Mat4& projection, Vec2 pixels) {
    position = eye;
    right = rotation * Vec3(1, 0, 0);
    up = rotation * Vec3(0, 1, 0);
    forward = rotation * Vec3(0, 0, 1);
    size = pixels;
    lineScale = pixels.y / kOutlinePictureHeight;
    worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
    for (int i = 0; i < 6; i++) {
        // Inside the picture, clip x, y and z each lie between -w and w, so each sum or difference
        // of rows is a plane facing inwards. Dividing by the normal's length turns its dot product
        // into a distance in world units, which `Sees` can compare with a radius.
        const Vec4 plane = glm::row(worldToClip, 3) + glm::row(worldToClip, i / 2) * (i % 2 == 0 ? 1.0f : -1.0f);
        planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool View::Sees(const Bounds& box) const {
    if (box.IsEmpty()) {
        return false;
    }
    const Vec3 center = box.Center();
    const Vec3 extents = box.Size() / 2.0f;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // The right side is how far the box reaches along the plane's normal, in place of a
        // radius.
        return glm::dot(plane, Vec4(center, 1)) >= -glm::dot(glm::abs(Vec3(plane)), extents);
    });
}

float View::PixelsPerUnit(float depth) const {
    constexpr float kLeastDepth = 0.01f;
    return parallel ? focalLength : focalLength / std::max(depth, kLeastDepth);
}

Vec3 View::PointAt(Vec2 viewport, float depth) const {
    const Vec2 offset = (viewport - 0.5f) * size / PixelsPerUnit(depth);
    return position + right * offset.x + up * offset.y + forward * depth;
}

Vec3 View::LevelForward() const {
    // Built from `right`, this holds even when the camera looks straight down; only a nearly
    // vertical `right` leaves too short a vector and falls back to `forward`.
    const Vec3 level = glm::cross(right, Vec3(0, 1, 0));
    const float length = glm::length(level);
    return length > 1e-3f ? level / length : forward;
}

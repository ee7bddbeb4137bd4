#pragma once

#include <array>

#include "engine/core/Math.h"

/// What a camera sees while one picture is drawn.
struct View {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec2 size{960, 540};  // of the picture, in pixels
    float lineScale = 1;  // pixels to one pixel of outline, which is given for a picture 720 high
    float farClip = 1000;
    Mat4 worldToClip{1};

    /// The vertical field of view is in degrees.
    static View Perspective(Vec3 position, Quat rotation, float fieldOfView, float nearClip, float farClip, Vec2 size);

    /// Parallel rays through a window `height` units high.
    static View Parallel(Vec3 position, Quat rotation, float height, float farClip, Vec2 size);

    /// Whether any of the sphere may be in the picture.
    bool Sees(Vec3 center, float radius) const;

    /// Whether any of the box may be in the picture.
    bool Sees(const Bounds& box) const;

    /// How far the point lies in front of the camera.
    float Depth(Vec3 point) const { return glm::dot(point - position, forward); }

    /// How many pixels one unit covers at that depth.
    float PixelsPerUnit(float depth) const;

    /// The point at that depth behind a place in the picture, given as fractions from its bottom left.
    Vec3 PointAt(Vec2 viewport, float depth) const;

    /// `forward` without its pitch.
    Vec3 LevelForward() const;

    bool IsParallel() const { return parallel; }

private:
    void Finish(Vec3 eye, Quat rotation, const Mat4& projection, Vec2 pixels);

    std::array<Vec4, 6> planes{};
    float focalLength = 1;  // pixels a unit covers at depth 1
    bool parallel = false;
};

/// Whether what was made for one size on screen still serves at another.
inline bool IsAlikeInSize(float pixelsPerUnit, float other) {
    constexpr float kLargestRatio = 1.35f;
    return pixelsPerUnit < other * kLargestRatio && other < pixelsPerUnit * kLargestRatio;
}

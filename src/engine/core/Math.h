#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// The world is left-handed: right is +x, up is +y, forward is +z. Angles are in degrees.
// Vectors start as zero and rotations as the identity. Their == is exact; game logic compares with Near.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();
inline constexpr int kMaxInt = std::numeric_limits<int>::max();

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Cuts toward zero like a cast, but saturates where a cast would be undefined. Not-a-number gives 0.
int ToInt(float value);

/// Wraps a value into [0, length).
float Repeat(float value, float length);

/// Interpolates from `from` (t = 0) to `to` (t = 1), and beyond.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where a value lies between two others, clamped to [0, 1].
float InverseLerp(float from, float to, float value);

/// Steps toward a target without passing it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

inline float Length(Vec2 vector) {
    return glm::length(vector);
}

inline float Length(Vec3 vector) {
    return glm::length(vector);
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// The unit vector of the same direction; zero stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Whether two vectors are less than 1e-5 apart.
bool Near(Vec3 a, Vec3 b);

inline Vec3 WithX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}

inline Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

inline Vec3 WithZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

/// The unsigned angle between two directions or rotations; 0 when a direction is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Turns one direction into another while interpolating the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// A rotation about z, then x, then y. Positive x pitches the nose down; a yaw of 90 turns +z to +x.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);

/// The inverse of Euler, with each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation whose forward axis is `forward`. A zero vector gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);

inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// The matrix that scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// A rectangle with its sides along the axes.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const;
};

/// A box with its sides along the axes. It starts empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Include(Vec3 point);
    void Include(const Bounds& other);

    /// The eight corners, the first at `min` and the last at `max`.
    std::array<Vec3, 8> Corners() const;

    /// The smallest such box around this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half-line; `direction` has unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

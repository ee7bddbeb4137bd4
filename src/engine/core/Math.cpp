/*
 * Implements the vector, angle, rotation and box helpers on top of glm. Angles come in and go out
 * in degrees and are radians only around the glm and trigonometric calls. Vectors shorter than
 * about kTiny count as zero, which keeps divisions by a vanishing length out of the results.
 * FromToRotation rests on Angle and AngleAxis, while LookRotation and the Slerp of vectors fall
 * back on or build on FromToRotation.
 */
#include "engine/core/Math.h"

namespace {

constexpr float kTiny = 1e-5f;
constexpr float kFullTurn = 360;

Vec3 AnyPerpendicular(Vec3 direction) {
    // A cross product with a parallel vector is zero, so a steep direction is crossed with
    // kForward instead of kUp.
    return Normalized(Cross(direction, std::abs(direction.y) < 0.9f ? kUp : kForward));
}

/// Rounding must not turn an angle of 0 into 359.99997.
float WrapAngle(double radians) {
    const float degrees = Repeat(static_cast<float>(glm::degrees(radians)), kFullTurn);
    return degrees > kFullTurn - 1e-4f ? 0 : degrees;
}

}  // namespace

int ToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The clamp is done in double because a float cannot hold kMaxInt: it would round up to
    // 2147483648, which overflows an int.
    return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), kMaxInt));
}

float Repeat(float value, float length) {
    // For -90 and a length of 360, the floor is -1 and the result 270.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to exactly `length`, which is outside the range, so it
    // becomes 0. Not-a-number, as from a length of 0, also fails the test.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative step, which moves away from the target and would
    // otherwise divide by zero here.
    if (distance <= maxStep || distance == 0) {
        return to;
    }
    return from + (to - from) * (maxStep / distance);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20 below.
    const float turn = Repeat(to - from, kFullTurn);
    return turn > kFullTurn / 2 ? turn - kFullTurn : turn;
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kTiny ? vector / length : kZero;
}

bool Near(Vec3 a, Vec3 b) {
    return Distance(a, b) < kTiny;
}

float Angle(Vec3 a, Vec3 b) {
    if (Near(a, kZero) || Near(b, kZero)) {
        return 0;
    }
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees, and the inputs need not
    // have unit length.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result stays within 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Near(from, kZero) || Near(to, kZero)) {
        return Lerp(from, to, t);
    }
    // Direction and length are blended apart: halfway from (1, 0, 0) to (0, 0, 2) is a turn of 45
    // degrees with length 1.5.
    const Quat turn = Slerp(kNoRotation, FromToRotation(from, to), t);
    return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 up = axes[1];
    const glm::dvec3 forward = axes[2];
    // This is the cosine of the pitch, never negative, so pitch stays within 90 degrees of level
    // before wrapping. Euler(100, 0, 0) therefore comes back as about (80, 180, 180), the same
    // rotation.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrapAngle(std::atan2(-forward.y, level));
    if (level < kTiny) {
        // Straight up or down, yaw and roll are one turn; it is given as yaw.
        return {pitch, WrapAngle(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, WrapAngle(std::atan2(forward.x, forward.z)), WrapAngle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return Near(axis, kZero) ? kNoRotation : glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(up, z));
    // The cross product vanishes when `forward` is zero or parallel to `up`, which leaves the roll
    // undefined.
    if (x == kZero) {
        return FromToRotation(kForward, z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Parallel and opposite directions have no cross product. Any perpendicular axis then serves,
    // for a turn of 0 or 180 degrees.
    return AngleAxis(Angle(from, to), Near(axis, kZero) ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Rect::Contains(Vec2 point) const {
    // The upper edges are left out, so a point on the border of two adjoining rectangles belongs
    // to just one.
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    // An empty box holds reversed infinities, so including one changes nothing.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (size_t corner = 0; corner < corners.size(); corner++) {
        // Bits 0, 1 and 2 of the index choose x, y and z: corner 5 is max.x, min.y, max.z.
        corners[corner] = Vec3((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                               (corner & 4) != 0 ? max.z : min.z);
    }
    return corners;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The centre of the infinite bounds would be not-a-number.
    if (IsEmpty()) {
        return {};
    }
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the farthest reach of the box along each axis. A box of half size 1
    // turned by 45 degrees about y reaches about 1.41 along x and z.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

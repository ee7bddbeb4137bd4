#pragma once

#include <cstdint>

#include "engine/core/Math.h"

class Json;

/// A colour with straight alpha; channels run from 0 to 1. It starts as opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    static Color FromVec4(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }

    /// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
    static Color FromJson(const Json& json);
    Json ToJson() const;

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return FromVec4(ToVec4() * other.ToVec4()); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Lerp(Color from, Color to, float t);

/*
 * Reads and writes colours as text or lists of numbers and blends them; written text has eight
 * digits, with the channels clamped to 0 to 1 first.
 */
#include "engine/core/Color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/Json.h"

Color Color::FromJson(const Json& json) {
    if (json.IsArray()) {
        return FromVec4(json.Count() == 3 ? Vec4(json.AsVec3(), 1) : json.AsVec4());
    }
    const std::string& text = json.AsString();
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t digits = 0;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        json.Fail(fmt::format("\"{}\" is no colour: write #RRGGBB or #RRGGBBAA", text));
    }
    // With alpha, the low byte is split off first: "#FF800040" gives the colour 0xFF8000 and the
    // alpha 64/255, about 0.25.
    return hasAlpha ? Hex(digits >> 8, (digits & 255) / 255.0f) : Hex(digits);
}

Json Color::ToJson() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Lerp(Color from, Color to, float t) {
    return Color::FromVec4(LerpUnclamped(from.ToVec4(), to.ToVec4(), Clamp01(t)));
}

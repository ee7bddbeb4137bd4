#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Math.h"

// Texts are UTF-8. Nothing here depends on the locale. fmt::format prints a float in its shortest form (6, 0.1).

/// Splits at every separator and keeps empty pieces; an empty text is one empty piece.
List<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// A decimal number that fills the whole text, apart from white space and a sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// A malformed byte becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

/// "(1, 2.5, 0)"
std::string ToString(Vec3 vector);

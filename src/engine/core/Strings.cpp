/*
 * Splits, joins, trims, parses and converts UTF-8 text without using the locale. The three number
 * parsers share ParseNumber, which reports failure as an empty optional and not by throwing.
 * Replace is a Split followed by a Join, and DecodeUtf8 takes code points off the front of its
 * view until nothing is left.
 */
#include "engine/core/Strings.h"

#include <bit>
#include <charconv>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus, so a plus is dropped here. "+-5" keeps its
    // plus and so fails, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // Empty text and numbers out of range set an error; leftovers such as the "x" in "12x" show in
    // the end pointer.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return number;
}

/// Takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE2 is 11100010, so three bytes. None
    // means ASCII, and a single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacementCharacter;
    }
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not taken, so the next call decodes it as a start of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codePoint <= kLastCodePoint ? codePoint : kReplacementCharacter;
}

}  // namespace

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    // An empty separator is found at position 0 and removes nothing, so without the first test the
    // loop would not end.
    while (!separator.empty() && Contains(text, separator)) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Addresses are compared, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) {
            text += separator;
        }
        text += piece;
    }
    return text;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Replaced text is not searched again, and an empty `from` leaves the text as it was.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Only ASCII letters change, so the bytes of longer UTF-8 sequences stay intact.
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        const int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
        // For 0x20AC two bytes follow; 0xFF80 >> 2 ends in 0xE0, and the cast to char drops the
        // higher bits. The bytes written are 0xE2, 0x82, 0xAC.
        const unsigned marker = following == 0 ? 0 : 0xFF80 >> following;
        text += static_cast<char>(marker | codePoint >> (6 * following));
        for (int i = following - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
        }
    }
    return text;
}

std::string ToString(Vec3 vector) {
    return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

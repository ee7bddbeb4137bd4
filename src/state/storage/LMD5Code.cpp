#include "state/storage/LMD5Code.h"

#include <algorithm>

namespace {

constexpr int kByteBits = 8;
constexpr int kLetterBits = 6;
constexpr int kLetterCount = 1 << kLetterBits;

/// Every saved game depends on this. The letters run from it to '~', so XML and JSON text never looks scrambled.
constexpr char kFirstLetter = '?';

/// Reads the text as values of `fromBits` bits, most significant first, and cuts them into values of `toBits`.
/// Bits that are left over are padded with zeros when the values get smaller, and dropped when they get larger.
std::string Regroup(std::string_view text, int fromBits, int fromOffset, int toBits, int toOffset) {
    std::string result;
    unsigned bits = 0;
    int bitCount = 0;
    const auto emit = [&](unsigned value) { result += static_cast<char>((value & ((1u << toBits) - 1)) + toOffset); };
    for (const unsigned char character : text) {
        bits = bits << fromBits | ((character - fromOffset) & ((1u << fromBits) - 1));
        for (bitCount += fromBits; bitCount >= toBits; bitCount -= toBits) {
            emit(bits >> (bitCount - toBits));
        }
    }
    if (bitCount > 0 && toBits < fromBits) {
        emit(bits << (toBits - bitCount));
    }
    return result;
}

}  // namespace

std::string LMD5Code::Encode(std::string_view text) {
    return Regroup(text, kByteBits, 0, kLetterBits, kFirstLetter);
}

std::string LMD5Code::Decode(std::string_view text) {
    return Regroup(text, kLetterBits, kFirstLetter, kByteBits, 0);
}

bool LMD5Code::IsEncoded(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= kFirstLetter && c < kFirstLetter + kLetterCount; });
}

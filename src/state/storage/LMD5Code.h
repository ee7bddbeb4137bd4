#pragma once

#include <string>
#include <string_view>

/// A reversible scrambler that keeps stored values from the casual eye. It is neither a digest nor a secret.
class LMD5Code {
public:
    static std::string Encode(std::string_view text);
    static std::string Decode(std::string_view text);

    /// Whether every character is one that Encode writes.
    static bool IsEncoded(std::string_view text);
};

using MD5Code = LMD5Code;

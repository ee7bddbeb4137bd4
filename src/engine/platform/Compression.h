#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The classic .lzma format: properties, length, data.
class Lzma {
public:
    static std::string Compress(std::string_view bytes);
    /// Nothing for data that is damaged, cut short or absurdly large.
    static std::optional<std::string> Decompress(std::string_view packed);
};

/// One file of a zip archive.
struct ZipEntry {
    std::string name;  // relative, and never leading out of the folder it is unpacked in
    std::string bytes;
};

/// Reads zip archives.
class Zip {
public:
    /// The files in order. Nothing for data that is no zip, is damaged or absurdly large, or holds an unsafe name.
    static std::optional<std::vector<ZipEntry>> Unpack(std::string_view archive);
};

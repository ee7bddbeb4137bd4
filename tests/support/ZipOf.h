/*
 * Builds a zip archive in memory: each file's header and bytes, then the directory, then the end
 * record that says where the directory lies.
 */
#pragma once

#include <lzma.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Compression.h"

/// A zip archive of these files, stored without compression and with their names unchecked.
inline std::string ZipOf(const std::vector<ZipEntry>& files) {
    // Takes the first bytes in memory, which are the low ones on a little-endian machine, as zip
    // wants them: 20 in two bytes is 20, 0.
    const auto number = [](std::uint64_t value, size_t bytes) {
        return std::string(reinterpret_cast<const char*>(&value), bytes);
    };
    const auto zeros = [](size_t count) { return std::string(count, '\0'); };
    std::string data;
    std::string directory;
    for (const auto& [name, bytes] : files) {
        const std::uint32_t crc = lzma_crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 0);
        const std::string size = number(bytes.size(), 4);
        // The size stands twice, as packed and unpacked size. The name's length takes four bytes
        // because the upper two serve as the length of an empty extra field.
        const std::string header = number(20, 2) + zeros(8) + number(crc, 4) + size + size + number(name.size(), 4);
        // data.size() is the offset of this file's header, so this line must come before data
        // grows.
        directory += "PK\1\2" + number(20, 2) + header + zeros(10) + number(data.size(), 4) + name;
        data += "PK\3\4" + header + name + bytes;
    }
    const std::string count = number(files.size(), 2);
    return data + directory + "PK\5\6" + zeros(4) + count + count + number(directory.size(), 4) +
           number(data.size(), 4) + zeros(2);
}

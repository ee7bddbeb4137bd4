#pragma once

#include <cstdint>
#include <string>

/// One file of the SDK's archive package.
struct FileItem {
    std::string fileName;
    std::string path;
    std::int64_t size = 0;
    bool isArchive = false;
};

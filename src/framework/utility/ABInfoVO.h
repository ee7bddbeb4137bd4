#pragma once

#include <cstdint>
#include <string>

#include "engine/core/List.h"

/// What the asset list says of one bundle.
struct ABInfoVO {
    int id = 0;
    std::string name;  // lower case
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    List<int> dep;  // the bundles that it needs
};

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "state/tables/UDataBase.h"

/// What the asset list says of one bundle.
struct ABInfoVO {
    int id = 0;
    std::string name;  // lower case
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    List<int> dep;  // the bundles that it needs
};

/// One group of sounds in the table "UDataSoundGroup".
struct UDataSoundGroup : UDataBase {
    static constexpr std::string_view name_名字 = "name";
    static constexpr std::string_view count_数量 = "count";
    static constexpr std::string_view path_路径 = "path";
    static constexpr std::string_view info_说明 = "info";

    int count = 0;
    std::string path;
    std::string info;
};

/// A line that tells the player something, shown however the panel likes.
class UAlertTipItem {
public:
    virtual ~UAlertTipItem() = default;
    virtual void SetText(std::string_view tip) = 0;
};

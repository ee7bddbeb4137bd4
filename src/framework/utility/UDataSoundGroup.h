/*
 * Holds the values of one sound group beside string constants that match the field names; the
 * constant for "name" has no field declared here.
 */
#pragma once

#include <string>
#include <string_view>

#include "state/tables/UDataBase.h"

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

#pragma once

#include <string>
#include <string_view>

enum class ConfigType { NONE, XML, PREFAB, TEXT, IMAGE };

/// Where the SDK layer keeps its files, by kind.
class LPathConfig {
public:
    static std::string PATH_DIR_LOCAL();   // read-only, as shipped
    static std::string PATH_DIR_EXTERN();  // the player's own
    static std::string PATH_DIR_TEMP();

    static std::string getDirPath(ConfigType type);
    static std::string getFilePath(ConfigType type, std::string_view fileName, bool external);
    static std::string getTmpDirPath(ConfigType type);
    static std::string getTmpFilePath(ConfigType type, std::string_view fileName);
};

// The utility library's names for the same.
using UConfigType = ConfigType;
using UPathConfig = LPathConfig;

/*
 * Joins root, kind folder, file name and extension into a path. Folder and extension come from
 * KindOf alone, so the folder methods and the file methods agree. Nothing here creates a folder or
 * checks that a file exists.
 */
#include "services/config/LPathConfig.h"

#include <fmt/core.h>

#include "engine/platform/Files.h"

namespace {

struct Kind {
    const char* folder;
    const char* extension;
};

// Names come without the extension that their kind adds: "a" as an IMAGE gives /IMG/a.png, while
// "a.png" would give /IMG/a.png.png. A TEXT name has to bring its own. NONE puts the file directly
// under the root.
Kind KindOf(ConfigType type) {
    switch (type) {
        case ConfigType::XML:
            return {"/XML/", ".xml"};
        case ConfigType::PREFAB:
            return {"/PREFAB/", ".bundle"};
        case ConfigType::TEXT:
            return {"/TEXT/", ""};
        case ConfigType::IMAGE:
            return {"/IMG/", ".png"};
        default:
            return {"/", ""};
    }
}

std::string PathUnder(const std::string& root, ConfigType type, std::string_view fileName) {
    const Kind kind = KindOf(type);
    return fmt::format("{}{}{}{}", root, kind.folder, fileName, kind.extension);
}

}  // namespace

std::string LPathConfig::PATH_DIR_LOCAL() {
    return Files::AssetFolder();
}

std::string LPathConfig::PATH_DIR_EXTERN() {
    return Files::DataFolder();
}

std::string LPathConfig::PATH_DIR_TEMP() {
    return Files::DataFolder() + "/temp/";
}

// Gives the player's folder, never the shipped one. The result ends in a slash, so a file name can
// follow directly.
std::string LPathConfig::getDirPath(ConfigType type) {
    return PATH_DIR_EXTERN() + KindOf(type).folder;
}

std::string LPathConfig::getFilePath(ConfigType type, std::string_view fileName, bool external) {
    return PathUnder(external ? PATH_DIR_EXTERN() : PATH_DIR_LOCAL(), type, fileName);
}

std::string LPathConfig::getTmpDirPath(ConfigType type) {
    return PATH_DIR_TEMP() + KindOf(type).folder;
}

std::string LPathConfig::getTmpFilePath(ConfigType type, std::string_view fileName) {
    return PathUnder(PATH_DIR_TEMP(), type, fileName);
}

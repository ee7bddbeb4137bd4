/*
 * Packs the settings file for upload and puts a downloaded one back in its place. Both directions
 * keep their work files beside the settings file under fixed names, so two runs over the same path
 * would share and overwrite them. Packing goes from a checked copy to a compressed file. Restoring
 * decompresses, backs up the present settings, sorts the content into settings and binary save,
 * checks the settings and only then writes the targets and refills the store.
 */
#include "services/sdk/CloudArchive.h"

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Compression.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "engine/platform/Xml.h"

namespace {

struct Package {
    std::optional<std::string> settings;
    std::optional<std::string> binary;
};

/// An entry's name only says which of the two files it is; it never becomes a path.
Package OpenPackage(const std::string& bytes, const std::filesystem::path& settingsName) {
    // Bytes that do not unpack as a zip are taken to be the settings file itself; the XML check in
    // Restore decides later whether that holds.
    const std::optional<std::vector<ZipEntry>> entries = Zip::Unpack(bytes);
    if (!entries) {
        return {bytes, std::nullopt};
    }
    Package package;
    for (const ZipEntry& entry : *entries) {
        // Folders in the entry name are ignored: for settings named "game.xml", "save/game.xml"
        // matches. An entry of another name counts as the binary save, and of several such entries
        // the last one stays.
        const bool isSettings = std::filesystem::path(entry.name).filename() == settingsName;
        (isSettings ? package.settings : package.binary) = entry.bytes;
    }
    return package;
}

ArchiveCode FailedToWrite(const std::string& path) {
    Log::Error("The cloud archive was not restored: cannot write {}", path);
    return ArchiveCode::Failed;
}

}  // namespace

std::string CloudArchive::WorkFile(const std::string& name) const {
    // Swaps only the last part of the path: "/data/game.xml" with "settings_tmp" gives
    // "/data/settings_tmp".
    return std::filesystem::path(settingsPath).replace_filename(name);
}

// Since a failed check deletes the file, this must be given a work copy and not the player's
// settings file.
bool CloudArchive::checkArchiveValidate(const std::string& path) {
    const bool isValid = Xml::IsValid(Files::Read(path).value_or(""));
    if (!isValid) {
        Files::Delete(path);
    }
    return isValid;
}

std::string CloudArchive::getUploadArchivePath() const {
    if (settingsPath.empty()) {
        return "";
    }
    const std::string packed = WorkFile("settings_back");
    const std::string copy = WorkFile("settings_tmp");
    Files::Delete(packed);
    // The chain stops at the first step that fails. Compression reads the copy and not the
    // settings file, so what is packed is what was checked.
    const bool isPacked = Files::Exists(settingsPath) && Files::Copy(settingsPath, copy) &&
                          checkArchiveValidate(copy) &&
                          Files::Write(packed, Lzma::Compress(Files::Read(copy).value_or("")));
    return isPacked ? packed : "";
}

ArchiveCode CloudArchive::Restore(const std::string& downloadPath, const std::string& binFilePath) const {
    if (settingsPath.empty()) {
        return FailedToWrite("a settings file without a path");
    }
    const std::string backup = WorkFile("settings_archiveBac");
    const std::string unpacked = WorkFile("settings_decompress");
    Files::Delete(backup);
    Files::Delete(unpacked);
    const std::optional<std::string> bytes = Lzma::Decompress(Files::Read(downloadPath).value_or(""));
    if (!bytes || !Files::Write(unpacked, *bytes)) {
        return ArchiveCode::NothingUnpacked;
    }
    // The backup comes before either target is written, and a failed one ends the restore with
    // both untouched.
    if (!Files::Copy(settingsPath, backup)) {
        return FailedToWrite(backup);
    }
    const Package package = OpenPackage(*bytes, std::filesystem::path(settingsPath).filename());
    if (!package.settings) {
        return ArchiveCode::NoSettings;
    }
    if (!Xml::IsValid(*package.settings)) {
        return ArchiveCode::InvalidSettings;
    }
    // The binary save goes first, so if it cannot be written, the settings file and the store are
    // still as they were.
    if (package.binary && !Files::Write(binFilePath, *package.binary)) {
        return FailedToWrite(binFilePath);
    }
    if (!Files::Write(settingsPath, *package.settings)) {
        return FailedToWrite(settingsPath);
    }
    // Here the settings file is only an export of the store, which has to take it back in.
    Store::ImportXml(*package.settings, Store::Import::Replace);
    return ArchiveCode::Done;
}

#pragma once

#include <string>

/// How restoring a cloud archive ended.
enum class ArchiveCode {
    Done = 1,
    NoPath = -100,
    NoKey = -101,
    NothingUnpacked = -102,
    InvalidSettings = -103,
    NoSettings = -104,
    NotAnObject = -105,
    Failed = -106,
};

/// Packs and restores the key-value store's settings file. Its work files lie beside that.
class CloudArchive {
public:
    explicit CloudArchive(std::string settingsFile) : settingsPath(std::move(settingsFile)) {}

    /// Compresses the settings file, and gives the path of the result; empty when that failed.
    std::string getUploadArchivePath() const;

    /// Takes the compressed settings file, or a compressed zip of it and a binary save, which goes to `binFilePath`.
    /// Nothing is replaced unless the settings are sound.
    ArchiveCode Restore(const std::string& downloadPath, const std::string& binFilePath) const;

private:
    /// Deletes a file that is not XML.
    static bool checkArchiveValidate(const std::string& path);

    std::string WorkFile(const std::string& name) const;

    std::string settingsPath;
};

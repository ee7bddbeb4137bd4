#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files on disk. Paths and contents are plain strings of bytes; folders have no closing slash.
class Files {
public:
    /// The player's own folder, where the store and all other saved files live.
    static const std::string& DataFolder();
    /// Read-only files that come with the game: "assets" in the content folder.
    static const std::string& AssetFolder();

    static bool Exists(const std::string& path);
    /// Nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    static std::optional<std::string> ReadAsset(const std::string& name);

    // These make missing folders. On failure they log why and answer false.
    /// Creates or replaces a file in one step: a crash leaves the old bytes or the new ones, never a mixture.
    static bool Write(const std::string& path, std::string_view bytes);
    static bool Append(const std::string& path, std::string_view bytes);
    static bool Copy(const std::string& from, const std::string& to);

    /// A file that is already gone is no failure.
    static bool Delete(const std::string& path);
    /// Renames a damaged file to a name that is not taken, and gives that path. Throws when it cannot.
    static std::string SetAside(const std::string& path);
    /// Whether a name from outside stays inside the folder that it is joined to.
    static bool IsSafeRelativePath(std::string_view path);

    /// `name` under the user's XDG data folder.
    static std::string UserDataFolder(std::string_view name);
    /// Makes the folder and locks it against other processes. Throws when it is unwritable or in use.
    static void OpenDataFolder(const std::string& folder);
    static void CloseDataFolder();
    static void SetAssetFolder(std::string folder);
};

/// A fresh folder that is removed, with all that is in it, when this goes out of scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/*
 * Reads, writes and moves files by path, and keeps track of the folders for the game's data and
 * assets. Reads return an empty optional on failure; most changes log the system's reason and
 * return false, while setting up a folder throws. Opening the data folder takes a lock that is
 * held until the folder is closed, and DataFolder can be used only in between. A temporary folder
 * lives as long as its object.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

/// An open file that closes itself.
class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor out of programs started from here; one that inherited it
    // would keep the lock held after this process had let go. The permissions matter only when
    // O_CREAT makes a new file.
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, kPermissions)) {}
    // Two copies would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) {
            close(descriptor);
        }
    }

    bool IsOpen() const { return descriptor >= 0; }
    bool Sync() { return fdatasync(descriptor) == 0; }
    /// The system lets go of the lock when the process ends, however it ends.
    bool TryLock() { return flock(descriptor, LOCK_EX | LOCK_NB) == 0; }

    // An empty file gives an empty string. A file that could not be opened, or a read that fails
    // midway, gives nothing. A read interrupted by a signal is tried again.
    std::optional<std::string> ReadAll() {
        std::string bytes;
        char block[16384];
        while (IsOpen()) {
            const ssize_t count = read(descriptor, block, sizeof block);
            if (count == 0) {
                return bytes;
            }
            if (count > 0) {
                bytes.append(block, static_cast<size_t>(count));
            } else if (errno != EINTR) {
                break;
            }
        }
        return std::nullopt;
    }

    bool WriteAll(std::string_view bytes) {
        while (IsOpen() && !bytes.empty()) {
            // The system may take fewer bytes than offered, so the loop goes on with the
            // remainder.
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count >= 0) {
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                return false;
            }
        }
        // Writing no bytes skips the loop, and a file that never opened must still count as a
        // failure.
        return IsOpen();
    }

private:
    static constexpr mode_t kPermissions = 0644;
    int descriptor;
};

std::string dataFolder;
std::string assetFolder;
std::optional<OpenFile> dataLock;

// Reads errno, so call it before anything else can change it. It returns false so that callers can
// end a chain of || with it.
bool Failed(std::string_view action, const std::string& path) {
    Log::Error("cannot {} {}: {}", action, path, std::strerror(errno));
    return false;
}

/// A failure shows when the file is opened.
void MakeFolderFor(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
}

// An unset variable and an empty one look the same to the caller.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

const std::string& Files::DataFolder() {
    if (dataFolder.empty()) {
        throw std::logic_error("no data folder is open");
    }
    return dataFolder;
}

const std::string& Files::AssetFolder() {
    return assetFolder;
}

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> Files::ReadAsset(const std::string& name) {
    // Call SetAssetFolder first: with an empty folder the path would start at the root.
    return Read(assetFolder + "/" + name);
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    MakeFolderFor(path);
    const std::string draftPath = path + ".part";
    OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    // The bytes reach the disk before the rename, and the rename replaces the old file in one
    // step. Whoever opens the path finds the old content or the new, never half of it. The draft
    // lies in the same folder because rename cannot cross file systems.
    if (draft.WriteAll(bytes) && draft.Sync() && rename(draftPath.c_str(), path.c_str()) == 0) {
        return true;
    }
    // Logged before unlink, which could overwrite errno.
    Failed("write", path);
    unlink(draftPath.c_str());
    return false;
}

bool Files::Append(const std::string& path, std::string_view bytes) {
    MakeFolderFor(path);
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    return file.WriteAll(bytes) || Failed("add to", path);
}

bool Files::Copy(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = Read(from);
    // Going through Write means that the target, too, is replaced in one step.
    return bytes ? Write(to, *bytes) : Failed("read", from);
}

bool Files::Delete(const std::string& path) {
    // A file that was not there counts as deleted.
    return unlink(path.c_str()) == 0 || errno == ENOENT || Failed("delete", path);
}

std::string Files::SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Renaming would replace an earlier file of that name, so a free one is sought: ".damaged",
    // then ".damaged-2", ".damaged-3" and so on. If the rename itself fails, it throws.
    for (int number = 2; Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside);
    return aside;
}

bool Files::IsSafeRelativePath(std::string_view path) {
    // System calls end a path at a NUL, so they would see a shorter name than the one checked
    // here. A backslash is an ordinary character on Linux but separates folders on Windows.
    if (path.empty() || path.find('\0') != path.npos || path.find('\\') != path.npos) {
        return false;
    }
    const fs::path parts(path);
    // Whole components are compared: "a/../b" is refused, while "a..b/c" passes.
    return parts.is_relative() && std::find(parts.begin(), parts.end(), "..") == parts.end();
}

std::string Files::UserDataFolder(std::string_view name) {
    // A relative XDG_DATA_HOME is ignored, as if it were not set, and HOME decides.
    if (const std::string chosen = FromEnvironment("XDG_DATA_HOME"); chosen.starts_with('/')) {
        return fmt::format("{}/{}", chosen, name);
    }
    const std::string home = FromEnvironment("HOME");
    if (home.empty()) {
        throw std::runtime_error("there is no data folder: neither XDG_DATA_HOME nor HOME is set");
    }
    return fmt::format("{}/.local/share/{}", home, name);
}

void Files::OpenDataFolder(const std::string& folder) {
    // If any step below fails, no data folder is open, rather than the earlier one still being in
    // use.
    CloseDataFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error &&
        (access(folder.c_str(), W_OK) != 0 || !dataLock.emplace(folder + "/lock", O_RDWR | O_CREAT).IsOpen())) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder, error.message()));
    }
    if (!dataLock->TryLock()) {
        throw std::runtime_error(fmt::format("the data folder {} is in use by another copy of the game", folder));
    }
    // Set last, once the lock is held. The canonical path is absolute and stays right if the
    // working directory changes.
    dataFolder = fs::canonical(folder).string();
}

void Files::CloseDataFolder() {
    // The lock file itself stays on disk; only the lock on it shows that the folder is in use.
    dataLock.reset();
    dataFolder.clear();
}

void Files::SetAssetFolder(std::string folder) {
    assetFolder = std::move(folder);
}

TemporaryFolder::TemporaryFolder() : path((fs::temp_directory_path() / "treadwing-XXXXXX").string()) {
    // mkdtemp writes the name it chose over the X's, so path then holds the real folder. If this
    // throws, the destructor doesn't run and nothing is removed.
    if (!mkdtemp(path.data())) {
        throw std::runtime_error(fmt::format("cannot make the temporary folder {}: {}", path, std::strerror(errno)));
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The form with an error code is used because an exception leaving a destructor would end the
    // program.
    fs::remove_all(path, ignored);
}

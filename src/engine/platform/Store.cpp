/*
 * Keeps the values in a map in memory, answers reads from there and notes which keys changed until
 * Commit hands them to StoreFile in one transaction. Files in the store's folder travel in stages:
 * WriteFile puts them in drafts, Commit stores them in the database and moves them to unwritten,
 * and WriteOutDrafts writes the real files and then forgets the drafts. Open loads the values
 * along with drafts that an earlier run left behind.
 */
#include "engine/platform/Store.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoreFile.h"
#include "engine/platform/Xml.h"

namespace {

/// The XML element for each alternative of Store::Value.
constexpr const char* kKindNames[] = {"integer", "real", "string"};

struct StoreState {
    StoreFile::Values values;
    // Keys set or deleted since the last successful commit. Whether a key is still in values at
    // that point decides between writing and deleting it.
    StoreFile::Keys changed;
    /// Files that this frame wrote, and files that a committed frame wrote which are not on the disk yet.
    StoreFile::Drafts drafts;
    StoreFile::Drafts unwritten;
    // Empty while the store lives in memory alone; Commit then does nothing and DraftName matches
    // no file.
    std::optional<StoreFile> file;
    std::string folder;
    std::string setAsidePath;
    // Set by the first failed commit so that the retries do not log the same trouble every frame;
    // cleared by the next success.
    bool commitFailing = false;
};

StoreState state;

template <class T>
const T* FindAs(std::string_view key) {
    const auto found = state.values.find(key);
    return found == state.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Store::Value value) {
    const auto found = state.values.find(key);
    // An unchanged value is not marked, so setting the same number every frame causes no disk
    // write. Variants that hold different types are unequal, so replacing the int 1 with the float
    // 1 counts as a change.
    if (found != state.values.end() && found->second == value) {
        return;
    }
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.changed.emplace(key);
}

void ImportEntry(const Xml& entry) {
    // The try covers a single entry, so one bad number costs only itself. Elements with other
    // names are passed over without a warning.
    try {
        if (entry.name == "integer") {
            Set(entry.Attribute("key"), entry.IntAttribute("value"));
        } else if (entry.name == "real") {
            Set(entry.Attribute("key"), entry.FloatAttribute("value"));
        } else if (entry.name == "string") {
            Set(entry.Attribute("key"), entry.Attribute("value"));
        }
    } catch (const XmlError& error) {
        Log::Warning("skipped a stored value: {}", error.what());
    }
}

void Load(const std::string& path) {
    state.values = state.file.emplace(path).ReadAll();
    state.unwritten = state.file->ReadDrafts();
    state.folder = std::filesystem::path(path).parent_path();
}

/// The name of a file that the store keeps in step with its frames; empty for a file that it does not.
std::string DraftName(const std::string& path) {
    const std::filesystem::path file(path);
    // The parent is compared exactly, so a file in a subfolder is not a draft and goes straight to
    // the disk.
    return state.file && file.parent_path() == state.folder ? file.filename().string() : std::string();
}

/// A draft stays in the store until its file is whole on the disk; Open tries once more.
void WriteOutDrafts() {
    for (auto draft = state.unwritten.begin(); draft != state.unwritten.end();) {
        if (!Files::Write(state.folder + "/" + draft->first, draft->second)) {
            // This draft and those after it stay in unwritten, to be tried again after the next
            // commit that has something to write, or at the next Open.
            return;
        }
        try {
            state.file->Forget(draft->first);
        } catch (const StoreError& error) {
            // Kept, the draft is written once more after the next start, with the same bytes.
            Log::Warning("{}", error.what());
        }
        draft = state.unwritten.erase(draft);
    }
}

/// The journal belongs with the file.
std::string SetAside(const std::string& path) {
    const std::string aside = Files::SetAside(path);
    // These are SQLite's write-ahead log and its index. Left behind, the old log would lie beside
    // the new database under the very name that SQLite looks for.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (Files::Exists(path + suffix)) {
            std::filesystem::rename(path + suffix, aside + suffix);
        }
    }
    return aside;
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Store::Value> Store::Find(std::string_view key) {
    const auto found = state.values.find(key);
    return found == state.values.end() ? std::nullopt : std::optional(found->second);
}

bool Store::HasKey(std::string_view key) {
    return state.values.contains(key);
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Store::DeleteKey(std::string_view key) {
    if (const auto found = state.values.find(key); found != state.values.end()) {
        // Noted before the erase, since the key may be a view into the very entry that is about to
        // go.
        state.changed.emplace(key);
        state.values.erase(found);
    }
}

void Store::DeleteAll() {
    for (const auto& [key, value] : state.values) {
        state.changed.insert(key);
    }
    state.values.clear();
}

std::string Store::ExportXml() {
    Xml root;
    root.name = "settings";
    for (const auto& [key, value] : state.values) {
        Xml& entry = root.children.emplace_back();
        // The variant's index picks the name, so kKindNames must keep the order of Store::Value: a
        // float has index 1 and becomes "real".
        entry.name = kKindNames[value.index()];
        entry.attributes.emplace_back("key", key);
        entry.attributes.emplace_back("value",
                                      std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    return root.ToString();
}

bool Store::ImportXml(std::string_view xml, Import mode) {
    if (!Xml::IsValid(xml)) {
        return false;
    }
    const Xml root = Xml::Parse(xml);
    if (mode == Import::Replace) {
        // Marks the old keys as changed. Those that the document sets again are written at the
        // next commit, and the rest are deleted from the file.
        DeleteAll();
    }
    for (const Xml& entry : root.children) {
        ImportEntry(entry);
    }
    return true;
}

bool Store::WriteFile(const std::string& path, std::string_view bytes) {
    const std::string name = DraftName(path);
    if (name.empty()) {
        return Files::Write(path, bytes);
    }
    state.drafts.insert_or_assign(name, std::string(bytes));
    return true;
}

std::optional<std::string> Store::ReadFile(const std::string& path) {
    const std::string name = DraftName(path);
    // The newest copy wins: a file written this frame hides one still waiting from an earlier
    // frame, and either hides what is on the disk.
    for (const StoreFile::Drafts* drafts : {&state.drafts, &state.unwritten}) {
        if (const auto found = drafts->find(name); !name.empty() && found != drafts->end()) {
            return found->second;
        }
    }
    return Files::Read(path);
}

const std::string& Store::SetAsidePath() {
    return state.setAsidePath;
}

void Store::Open(const std::string& path) {
    Close();
    try {
        Load(path);
    } catch (const StoreError& error) {
        // The database may still be open when a read failed after the opening worked, and it has
        // to be closed before its file is moved.
        state.file.reset();
        if (!error.damaged) {
            throw;
        }
        state.setAsidePath = SetAside(path);
        Log::Warning("the saved game is damaged: it is kept as {}, and a new one begins", SetAsidePath());
        // A second StoreError is not caught here and reaches the caller.
        Load(path);
    }
    WriteOutDrafts();
}

void Store::Commit() {
    if ((state.changed.empty() && state.drafts.empty()) || !state.file) {
        return;
    }
    try {
        state.file->Write(state.values, state.changed, state.drafts);
        state.changed.clear();
        // merge moves over only the names that drafts lacks, so newer bytes win: if both hold
        // "a.json", the one from drafts survives and the stale one is dropped with the old
        // unwritten map.
        state.drafts.merge(state.unwritten);
        state.unwritten = std::exchange(state.drafts, {});
        state.commitFailing = false;
    } catch (const StoreError& error) {
        // The changes are kept and tried again each frame: a full disk may be given room.
        if (!std::exchange(state.commitFailing, true)) {
            Log::Error("{}", error.what());
        }
        return;
    }
    WriteOutDrafts();
}

void Store::Close() {
    Commit();
    state.file.reset();
    state = {};
}

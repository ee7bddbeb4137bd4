/*
 * Finds the game's files in an ordered list of folders and caches documents on two levels: parsed,
 * by name, and expanded, by name and arguments. `Document` parses a file, hands it with the
 * palette to `ExpandDocument`, and is called again from there for each base. The shared `library`
 * holds these caches, the stack of open documents and the links from which `BasesOf` answers.
 * `SetFolders` has to come first, since nothing is found without folders.
 */
#include "engine/content/Content.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/content/Expansion.h"
#include "engine/core/Strings.h"

namespace fs = std::filesystem;

namespace Content {
namespace {

constexpr int kLongestBaseChain = 40;

struct Library {
    std::vector<std::string> folders;
    std::unordered_map<std::string, Json> parsed;    // by name
    std::unordered_map<std::string, Json> expanded;  // by name and arguments
    std::optional<Scope> palette;
    int documentsOpen = 0;
    std::vector<std::string> expanding;                                  // keys, the innermost last
    std::unordered_map<std::string, std::set<std::string>> directBases;  // keys, by key
};

Library library;
int generation = 0;

std::optional<std::string> DocumentPath(std::string_view name) {
    // Each of these is looked for in the whole list of content folders before the next, so
    // templates/lamp.json in the last content folder still comes before panels/lamp.json in the
    // first.
    for (const char* folder : {"templates/", "panels/", ""}) {
        const std::string path = fmt::format("{}{}.json", folder, name);
        if (Locate(path)) {
            return path;
        }
    }
    return std::nullopt;
}

Json Parsed(const std::string& name) {
    if (!library.parsed.contains(name)) {
        const std::optional<std::string> path = DocumentPath(name);
        const std::optional<std::string> text = path ? ReadText(*path) : std::nullopt;
        if (!text) {
            throw ContentError(fmt::format("there is no content file \"{}.json\"", name));
        }
        library.parsed.emplace(name, Json::Parse(*text, *path));
    }
    return library.parsed.at(name);
}

const Scope& Palette() {
    if (!library.palette) {
        Scope palette;
        const Json entries = Parsed("palette");
        // Entries join the local scope one by one, so a value can refer to those visited before
        // it. The library gets the palette after the last entry; a throw on the way leaves it
        // unset, and the next call tries again.
        for (const auto& [name, value] : entries.Members()) {
            palette.Define(name, Expand(value, palette));
        }
        library.palette = std::move(palette);
    }
    return *library.palette;
}

/// Stops a file that is, in the end, its own base.
class OpenDocument {
public:
    explicit OpenDocument(const Json& document) {
        // With 40 documents open the next one fails. The count is raised after this check because
        // a constructor that throws gets no destructor call to lower it again.
        if (library.documentsOpen == kLongestBaseChain) {
            document.Fail("its bases go round in a circle");
        }
        ++library.documentsOpen;
    }

    ~OpenDocument() { --library.documentsOpen; }
};

}  // namespace

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::string> DefaultFolders() {
    return {ProgramFolder() + "/content", ProgramFolder() + "/generated"};
}

void SetFolders(std::vector<std::string> folders) {
    // Replaces the whole state, palette and base links included. This must not happen during
    // `Document`, whose guards would then count down and pop from the fresh library.
    library = {std::move(folders)};
    ++generation;
}

int Generation() {
    return generation;
}

std::optional<std::string> Locate(std::string_view path) {
    if (path.starts_with('/') || Split(path, "/").Contains("..")) {
        return std::nullopt;
    }
    for (const std::string& folder : library.folders) {
        const fs::path file = fs::path(folder) / path;
        // Passing an error code turns a folder that cannot be read into "not here" in place of an
        // exception, and the search goes on.
        std::error_code unreadable;
        if (fs::is_regular_file(file, unreadable)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view path) {
    std::ifstream file(Locate(path).value_or(""), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Names(std::string_view folder, std::string_view extension) {
    std::set<std::string> names;
    for (const std::string& root : library.folders) {
        const fs::path top = fs::path(root) / folder;
        std::error_code missing;
        // A folder missing under one root gives an empty walk. The set sorts the names and joins a
        // file found under several roots into one entry; "sounds/ui/click.json" below "sounds"
        // becomes "ui/click".
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, missing)) {
            if (entry.path().extension() == extension) {
                names.insert(entry.path().lexically_relative(top).replace_extension());
            }
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> Table(std::string_view name) {
    for (const char* extension : {".json", ".xml", ".txt"}) {
        if (std::optional<std::string> text = ReadText(fmt::format("tables/{}{}", name, extension))) {
            return text;
        }
    }
    return std::nullopt;
}

bool HasDocument(std::string_view name) {
    return library.parsed.contains(std::string(name)) || DocumentPath(name);
}

// Arguments follow the name as JSON text, which starts with '{'. `BasesOf` relies on that to cut
// the name off again.
std::string DocumentKey(std::string_view name, const Json& arguments) {
    return arguments.Count() == 0 ? std::string(name) : std::string(name) + arguments.Dump();
}

/// Keeps the key of the document being expanded on top of the list for as long as it lasts.
class Expanding {
public:
    explicit Expanding(const std::string& key) { library.expanding.push_back(key); }
    ~Expanding() { library.expanding.pop_back(); }
};

Json Document(std::string_view name, const Json& arguments) {
    const std::string key = DocumentKey(name, arguments);
    // Noted before the cache is consulted, so that a base already expanded for another document is
    // still linked to this one.
    if (!library.expanding.empty()) {
        library.directBases[library.expanding.back()].insert(key);
    }
    if (!library.expanded.contains(key)) {
        const Json document = Parsed(std::string(name));
        const OpenDocument open(document);
        const Expanding expanding(key);
        library.expanded.emplace(key, ExpandDocument(document, Palette(), arguments));
    }
    return library.expanded.at(key);
}

std::set<std::string> BasesOf(std::string_view name, const Json& arguments) {
    std::set<std::string> seen;
    std::vector<std::string> open = {DocumentKey(name, arguments)};
    std::set<std::string> names;
    while (!open.empty()) {
        const std::string key = open.back();
        open.pop_back();
        const auto bases = library.directBases.find(key);
        if (bases == library.directBases.end()) {
            continue;
        }
        for (const std::string& base : bases->second) {
            // A base reached by two ways, or in a circle, is followed once. Keys that differ only
            // in their arguments give one name.
            if (seen.insert(base).second) {
                names.insert(base.substr(0, base.find('{')));
                open.push_back(base);
            }
        }
    }
    return names;
}

void ForgetDocuments() {
    library.parsed.clear();
    library.expanded.clear();
}

}  // namespace Content

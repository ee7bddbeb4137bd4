/*
 * Fuzzes the content loaders with changed copies of the game's own files. Seeds pair each file's
 * path with its text; a try splits the input again, writes the text into a temporary folder set
 * ahead of the default ones, and has the loader for that kind read it. A refusal by a content or
 * XML error answers false, while other exceptions pass through to the caller, which counts them as
 * findings.
 */
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/platform/Files.h"
#include "engine/platform/Xml.h"
#include "playtest/fuzz/Fuzz.h"

namespace {

namespace fs = std::filesystem;

/// Mutants are laid over the game's content here, each for the one load that reads it.
const TemporaryFolder& Overlay() {
    static const TemporaryFolder overlay;
    return overlay;
}

/// An input is a file's path on its first line, then the file's text. Loaders cache by name, so a mutant gets a name
/// of its own, except for the tables, which are known by their names.
struct ContentFile {
    std::string folder;
    std::string extension;
    std::string name;
    std::string text;
};

std::optional<ContentFile> Read(const std::string& input, int serial) {
    const std::size_t lineEnd = input.find('\n');
    const std::string path = input.substr(0, lineEnd);
    for (const auto& [folder, extension] : ContentCheck::Kinds()) {
        // The path must name a file that Content can locate, so a mutation that spoils the first
        // line is refused before a load.
        const bool isKnown = path.starts_with(folder + "/") && path.ends_with(extension) && Content::Locate(path);
        if (lineEnd == std::string::npos || !isKnown) {
            continue;
        }
        // For tables/items.json with folder tables and extension .json, this skips 7 characters
        // and takes 17 - 6 - 1 - 5 = 5, which gives items.
        std::string name = path.substr(folder.size() + 1, path.size() - folder.size() - 1 - extension.size());
        if (!folder.starts_with("tables")) {
            name = (fs::path(name).parent_path() / fmt::format("fuzz{}", serial)).generic_string();
        }
        // A mutated line can hold dots that climb out of the folder, and the name becomes part of
        // a path that is written to.
        if (Files::IsSafeRelativePath(name)) {
            return ContentFile{folder, extension, name, input.substr(lineEnd + 1)};
        }
    }
    return std::nullopt;
}

std::vector<std::string> ContentSeeds(Playtest&) {
    std::vector<std::string> seeds;
    for (const auto& [folder, extension] : ContentCheck::Kinds()) {
        for (const std::string& name : Content::Names(folder, extension)) {
            const std::string path = folder + "/" + name + extension;
            seeds.push_back(path + "\n" + Content::ReadText(path).value_or(""));
        }
    }
    return seeds;
}

bool TryContent(Playtest&, const std::string& input) {
    static int serial = 0;
    const std::optional<ContentFile> file = Read(input, ++serial);
    if (!file) {
        return false;
    }
    const fs::path written = fs::path(Overlay().Path()) / (file->folder + "/" + file->name + file->extension);
    fs::create_directories(written.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(written, std::ios::binary) << file->text;
    std::vector<std::string> folders = Content::DefaultFolders();
    folders.insert(folders.begin(), Overlay().Path());
    Content::SetFolders(folders);
    bool isTaken = true;
    try {
        ContentCheck::Load(file->folder, file->extension, file->name);
    } catch (const ContentError&) {
        isTaken = false;
    } catch (const XmlError&) {
        isTaken = false;
    }
    fs::remove(written);
    return isTaken;
}

const FuzzTarget kContent("content",
                          {"\"base\":", "\"params\":", "\"each\":", "\"row\":", "\"edit\":", "\"if\":", "\"children\":",
                           "\"$", "\"=", "${i}", "\"...$", "\"@", "\"scatter\":"},
                          ContentSeeds, TryContent);

}  // namespace

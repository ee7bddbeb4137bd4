/*
 * Runs the gallery mode, which lets registered sections fill a folder with PNG files. Static
 * GallerySection objects put their fillers in one shared map, FillGallery calls the wanted ones,
 * and these hand each picture to Gallery::Add, which filters, draws and saves it.
 */
#include "playtest/Gallery.h"

#include <filesystem>

#include "engine/core/Faults.h"
#include "engine/core/Strings.h"
#include "playtest/Registry.h"

namespace {

std::map<std::string, GallerySection::Filler>& Sections() {
    // Built on first use, so a static section in another file can register whatever the order of
    // initialization.
    static std::map<std::string, GallerySection::Filler> sections;
    return sections;
}

Outcome FillGallery(Playtest& game, Arguments& arguments) {
    const std::optional<std::string> only = arguments.Option("--only");
    const std::string match = arguments.Option("--match").value_or("");
    const std::string folder = arguments.Word("DIR");
    arguments.Finish();
    // Checked before the folder is created, so a mistyped section leaves nothing on disk.
    if (only && !Sections().contains(*only)) {
        throw std::invalid_argument("the gallery has no section " + *only);
    }
    std::filesystem::create_directories(folder);
    Gallery gallery(folder, match);
    for (const auto& [name, fill] : Sections()) {
        if (!only || name == *only) {
            fill(game, gallery);
        }
    }
    return {Json::MakeObject({{"pictures", gallery.Count()}})};
}

const Mode kGallery("gallery DIR [--only SECTION] [--match TEXT]", "a PNG of each panel and each model", FillGallery);

}  // namespace

void Gallery::Add(const std::string& name, const std::function<Bitmap()>& take) {
    if (!Contains(name, match)) {
        return;
    }
    const std::filesystem::path path = fmt::format("{}/{}.png", folder, name);
    Log::Info("drawing {}", path.string());
    Faults::Guard(name, [&] {
        std::filesystem::create_directories(path.parent_path());
        take().SavePng(path);
        // Reached only once the file is saved: a throw in drawing or saving leaves the picture
        // uncounted.
        ++count;
    });
}

GallerySection::GallerySection(std::string name, Filler fill) {
    Sections().emplace(std::move(name), std::move(fill));
}

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Says how to load the files of one content folder, so that all content can be checked without playing it.
/// Define one as a static beside the loader:
///
///     const ContentCheck soundCheck("sounds", ".json", [](const std::string& name) { AudioClip::Load(name); });
class ContentCheck {
public:
    /// Throws on a faulty file. The name has neither the folder nor the extension.
    using Loader = std::function<void(const std::string& name)>;

    ContentCheck(std::string folder, std::string extension, Loader loader);

    /// Loads every file of every registered folder, and gives the distinct errors.
    static std::vector<std::string> RunAll();

    /// Loads one file with every loader of its folder and extension. Throws what the first loader to fail throws.
    static void Load(std::string_view folder, std::string_view extension, const std::string& name);

    /// The folders and extensions that have loaders.
    static std::vector<std::pair<std::string, std::string>> Kinds();

private:
    std::string folder;
    std::string extension;
    Loader loader;
};

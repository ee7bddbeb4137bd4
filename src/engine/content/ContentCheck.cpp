/*
 * Keeps a list of loaders that add themselves on construction, and runs them over the files that
 * `Content::Names` finds, so the folders must be set before `RunAll`.
 */
#include "engine/content/ContentCheck.h"

#include <fmt/core.h>

#include <set>

#include "engine/content/Content.h"

namespace {

std::vector<const ContentCheck*>& Checks() {
    // Built on first use, because the checks are statics of several files, whose order of
    // construction is not fixed. The list holds bare pointers and nothing removes them, so a check
    // has to live as long as the list is used.
    static std::vector<const ContentCheck*> checks;
    return checks;
}

}  // namespace

ContentCheck::ContentCheck(std::string folder, std::string extension, Loader loader)
    : folder(std::move(folder)), extension(std::move(extension)), loader(std::move(loader)) {
    Checks().push_back(this);
}

std::vector<std::string> ContentCheck::RunAll() {
    std::set<std::string> errors;
    for (const ContentCheck* check : Checks()) {
        for (const std::string& name : Content::Names(check->folder, check->extension)) {
            try {
                check->loader(name);
            } catch (const ContentError& error) {
                // Added without the file's name, so one fault met through several files is
                // reported once.
                errors.insert(error.what());
            } catch (const std::exception& error) {
                errors.insert(fmt::format("{}/{}{}: {}", check->folder, name, check->extension, error.what()));
            }
        }
    }
    return {errors.begin(), errors.end()};
}

void ContentCheck::Load(std::string_view folder, std::string_view extension, const std::string& name) {
    for (const ContentCheck* check : Checks()) {
        if (check->folder == folder && check->extension == extension) {
            check->loader(name);
        }
    }
}

std::vector<std::pair<std::string, std::string>> ContentCheck::Kinds() {
    std::set<std::pair<std::string, std::string>> kinds;
    for (const ContentCheck* check : Checks()) {
        kinds.emplace(check->folder, check->extension);
    }
    return {kinds.begin(), kinds.end()};
}

#include "engine/content/ContentCheck.h"

#include <fmt/core.h>

#include <set>

#include "engine/content/Content.h"

namespace {

std::vector<const ContentCheck*>& Checks() {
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
                errors.insert(error.what());
            } catch (const std::exception& error) {
                errors.insert(fmt::format("{}/{}{}: {}", check->folder, name, check->extension, error.what()));
            }
        }
    }
    return {errors.begin(), errors.end()};
}

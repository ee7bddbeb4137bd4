/*
 * Keeps the fuzz targets by name: each one enters itself in a shared map when constructed, and All
 * hands that map out.
 */
#include <stdexcept>

#include "engine/content/Content.h"
#include "playtest/fuzz/Fuzz.h"

namespace {

std::map<std::string, const FuzzTarget*>& Targets() {
    // Made on first use, since targets in other files register during static initialization, whose
    // order between files is not fixed.
    static std::map<std::string, const FuzzTarget*> targets;
    return targets;
}

}  // namespace

FuzzTarget::FuzzTarget(std::string name, std::vector<std::string> words, Seeds seeds, Run run)
    : name(std::move(name)), words(std::move(words)), seeds(std::move(seeds)), run(std::move(run)) {
    // The map keeps this address, so a target must stay in place while the map is used.
    if (!Targets().emplace(this->name, this).second) {
        throw std::logic_error("a fuzz target registered twice: " + this->name);
    }
}

const std::map<std::string, const FuzzTarget*>& FuzzTarget::All() {
    return Targets();
}

std::vector<std::string> ContentTexts(const std::string& folder, const std::string& extension) {
    std::vector<std::string> texts;
    for (const std::string& name : Content::Names(folder, extension)) {
        texts.push_back(Content::ReadText(folder + "/" + name + extension).value_or(""));
    }
    return texts;
}

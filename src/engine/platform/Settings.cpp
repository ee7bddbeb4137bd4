/*
 * Applies a JSON settings document by running the reader registered for each top-level key. Load
 * parses a file and passes it to Apply, which then keeps the document for Section to answer from.
 * Sections must have registered their keys before that, or their keys count as unknown.
 */
#include "engine/platform/Settings.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Register.h"

ENUM(Services, Device, Editor, Other);

namespace {

using Reader = std::function<void(const Json&)>;

Json loaded;

/// By top-level key. Sections add themselves during static initialisation.
std::map<std::string, Reader>& Readers() {
    // A function-local static is built on first use, so a SettingsSection in another source file
    // can register before this file's own globals are initialised.
    static std::map<std::string, Reader> readers = {
        {"services", [](const Json& json) { Settings::services = ReadEnum<Services>(json); }},
        {"touchInput", [](const Json& json) { Settings::touchInput = json.AsBool(); }},
        {"fullScreenMovies", [](const Json& json) { Settings::fullScreenMovies = json.AsBool(); }},
        {"online", [](const Json& json) { Settings::online = json.AsBool(); }},
    };
    return readers;
}

}  // namespace

void Settings::Load(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) {
        throw std::runtime_error("cannot read the settings file " + path);
    }
    Apply(Json::Parse(*text, path));
}

void Settings::Apply(const Json& document) {
    for (const auto& [key, value] : document.Members()) {
        const auto reader = Readers().find(key);
        if (reader == Readers().end()) {
            value.Fail("there is no such setting");
        }
        reader->second(value);
    }
    // Reached only when no reader threw. After a failure Section still answers from the previous
    // document, though switches read before it keep their new values.
    loaded = document;
}

Json Settings::Section(const std::string& name) {
    const Json* section = loaded.Find(name);
    return section ? *section : Json::MakeObject();
}

SettingsSection::SettingsSection(std::string name, std::function<void(const Json&)> check) {
    Readers().emplace(std::move(name), std::move(check));
}

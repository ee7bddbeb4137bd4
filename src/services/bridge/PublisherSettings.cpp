/*
 * Reads the publisher's section afresh for each request and builds plain http addresses from it,
 * so no copy of the settings is kept here.
 */
#include "services/bridge/PublisherSettings.h"

#include <fmt/core.h>

#include "engine/platform/Settings.h"
#include "engine/reflect/Register.h"

RECORD(PublisherSettings,
       FIELDS(userServer, userServerPort, gameServer, testUserId, testServer, secondTestServer, symbol));

namespace {

constexpr const char* kSection = "publisher";

// The value read here is dropped; Current reads the section again.
const SettingsSection kPublisherSection(kSection, [](const Json& json) { ReadValue<PublisherSettings>(json); });

}  // namespace

PublisherSettings PublisherSettings::Current() {
    return ReadValue<PublisherSettings>(Settings::Section(kSection));
}

std::string PublisherSettings::UserServerUrl(const std::string& path) {
    const PublisherSettings settings = Current();
    if (settings.userServer.empty()) {
        return "";
    }
    // The port is always written out, 8100 unless the section sets another. GameServerUrl adds
    // none, so a port for that server has to be part of gameServer.
    return fmt::format("http://{}:{}{}", settings.userServer, settings.userServerPort, path);
}

std::string PublisherSettings::GameServerUrl(const std::string& path) {
    const std::string host = Current().gameServer;
    return host.empty() ? "" : "http://" + host + path;
}

/*
 * Applies settings from JSON and checks where they end up: in static switches, in Device, or kept
 * as a named section for other code to read. The settings outlast a test, so the first one relies
 * on nothing having been applied before it.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/platform/Device.h"

namespace {

// Registered before any test runs; the function checks the section's contents, so "anser" below is
// an error.
const SettingsSection kDemoSection("demo", [](const Json& json) { json.AllowOnly({"answer"}); });

TEST(Settings, SwitchesAreSeparateAndSectionsAreKept) {
    EXPECT_EQ(Settings::Section("demo"), Json::MakeObject());
    Settings::Apply(
        Json::Parse(R"({"services": "Editor", "touchInput": true, "online": false, "demo": {"answer": 2}})"));
    EXPECT_EQ(Settings::services, Services::Editor);
    EXPECT_TRUE(Settings::touchInput);
    // Not named in the JSON, so it stays off.
    EXPECT_FALSE(Settings::fullScreenMovies);
    EXPECT_FALSE(Device::IsOnline());
    EXPECT_EQ(Settings::Section("demo")["answer"].AsInt(), 2);
}

TEST(Settings, MistakesAreErrors) {
    for (const char* text : {"[]", R"({"tuchInput": true})", R"({"services": "Phone"})", R"({"online": 1})",
                             R"({"demo": {"anser": 2}})"}) {
        EXPECT_THROW(Settings::Apply(Json::Parse(text)), ContentError) << text;
    }
}

}  // namespace

#pragma once

#include <functional>
#include <optional>
#include <string>

class Json;

/// How the publisher's services are reached: through the Java bridge, as in development, or not at all.
enum class Services { Device, Editor, Other };

/// The start-up switches, from the JSON file given with --settings.
class Settings {
public:
    static inline Services services = Services::Device;
    /// Whether the game reads touches rather than the mouse.
    static inline bool touchInput = false;
    /// Whether cut-scenes take the whole screen rather than play inside a panel.
    static inline bool fullScreenMovies = false;
    /// Overrides what the machine says of its network.
    static inline std::optional<bool> online;

    /// Reads the file strictly, every section included. Throws, naming the file and the place in it.
    static void Load(const std::string& path);
    static void Apply(const Json& document);
    /// What the file gave under a section's key; an empty object when it gave nothing.
    static Json Section(const std::string& name);
};

/// Claims a top-level key of the settings file; a key that nothing claims is an error. Define one beside its reader:
///
///     const SettingsSection kHostSection("host", [](const Json& json) { HostSettings::FromJson(json); });
class SettingsSection {
public:
    /// `check` runs when the file is loaded, so that a mistake in it stops the program at once.
    SettingsSection(std::string name, std::function<void(const Json&)> check);
};

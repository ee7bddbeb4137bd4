#pragma once

#include <functional>
#include <string>

class Playtest;

/// A panel that needs the game around it. The gallery opens it in the menus' scene, and not in the studio. Define one
/// as a static, with the panel's object name.
class LivePanel {
public:
    using Opener = std::function<void(Playtest&)>;

    /// `close` runs after the picture, for what would outlast it into the next one.
    LivePanel(std::string name, Opener open, Opener close = {});

    static bool Exists(const std::string& name);
};

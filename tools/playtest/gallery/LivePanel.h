#pragma once

#include <functional>
#include <string>
#include <vector>

class Playtest;

/// A panel that needs the game around it. The gallery opens it in the menus' scene, and not in the studio. Define one
/// as a static, with the panel's object name.
class LivePanel {
public:
    using Opener = std::function<void(Playtest&)>;

    /// `close` runs after the picture, for what would outlast it into the next one.
    LivePanel(std::string name, Opener open, Opener close = {});

    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();

    /// Opens it as the gallery does, in the menus' scene, and waits for its intro to end.
    static void Open(Playtest& game, const std::string& name);

    /// Starts a chapter, and waits out the tank's entrance until the level's controls are given, as they are when a
    /// panel of the level comes up in play.
    static void StartLevel(Playtest& game);

    /// Puts away what would outlast it, after it has been looked at.
    static void PutAway(Playtest& game, const std::string& name);
};

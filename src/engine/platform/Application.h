#pragma once

#include <functional>
#include <string>

/// The running program, as the game sees it.
class Application {
public:
    /// The program ends after this frame.
    static void Quit();
    /// Whether Quit was called since this was last asked.
    static bool TakeQuitRequest();

    /// Shows a web page in the user's browser. Anything but an http or https address is refused.
    static void OpenUrl(const std::string& url);
    /// The window's loop installs the browser. Without one an address is only logged.
    static void SetBrowser(std::function<void(const std::string& url)> browser);
};

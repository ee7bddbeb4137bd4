#include "engine/platform/Application.h"

#include <utility>

#include "engine/core/Log.h"

namespace {

bool quitRequested = false;
std::function<void(const std::string&)> openInBrowser;

}  // namespace

void Application::Quit() {
    quitRequested = true;
}

bool Application::TakeQuitRequest() {
    return std::exchange(quitRequested, false);
}

void Application::OpenUrl(const std::string& url) {
    // Addresses come from servers, and the desktop would as gladly run a local file as show a page.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("refused to open {}", url);
        return;
    }
    Log::Info("opening {}", url);
    if (openInBrowser) {
        openInBrowser(url);
    }
}

void Application::SetBrowser(std::function<void(const std::string&)> browser) {
    openInBrowser = std::move(browser);
}

#pragma once

#include "engine/platform/Settings.h"

/// Which of their three ways the services take. In neither of these two, nothing reaches the publisher.
namespace Branch {

/// Through the Java bridge.
inline bool IsDevice() {
    return Settings::services == Services::Device;
}

/// With test values, and form posts straight to the publisher's servers.
inline bool IsEditor() {
    return Settings::services == Services::Editor;
}

}  // namespace Branch

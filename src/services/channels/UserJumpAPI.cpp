/*
 * Opens a page by calling the Java method of the same name on an SDK class looked up for that one
 * call, so no earlier set-up is needed.
 */
#include "services/channels/UserJumpAPI.h"

#include "engine/reflect/Register.h"
#include "services/bridge/JavaClass.h"

RECORD(UserJumpAPI, CALLS(jumpUserprivacyPage, jumpUserServerPage));

namespace {

void OpenPage(const std::string& method) {
    try {
        JavaClass(JavaNames::kSdk).Call(method);
    } catch (const JavaError& error) {
        // A page that cannot be opened leaves a warning, and the caller is not told.
        Log::Warning("{}", error.what());
    }
}

}  // namespace

void UserJumpAPI::jumpUserprivacyPage() {
    OpenPage("jumpUserprivacyPage");
}

void UserJumpAPI::jumpUserServerPage() {
    OpenPage("jumpUserServerPage");
}

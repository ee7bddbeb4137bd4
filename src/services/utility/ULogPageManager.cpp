/*
 * Keeps the utility library's own page stack, which ULogPage fills and empties, and reports each
 * page added through it to the Java class.
 */
#include "services/utility/ULogPageManager.h"

#include "engine/reflect/Register.h"
#include "services/utility/UTarvel.h"

void ULogPage::AddPage() const {
    ULogPageManager::Instance().Add(pageId);
}

void ULogPage::RemovePage() const {
    ULogPageManager::Instance().Remove(pageId);
}

REGISTER(ULogPage, LLogPage);

ULogPageManager& ULogPageManager::Instance() {
    static ULogPageManager instance;
    return instance;
}

void ULogPageManager::Add(int pageId) {
    PageStack::Add(pageId);
    UTarvel::GetSDKJavaClass().Call("writePageLog", pageId);
}

void ULogPageManager::SetMapId() const {
    // In a Vx game the call leaves the stack untouched.
    if (!UTarvel::IsVxGame()) {
        PageStack::SetMapId();
    }
}

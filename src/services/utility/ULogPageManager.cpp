#include "services/utility/ULogPageManager.h"

#include "engine/reflect/Register.h"
#include "services/log/LLogPageManager.h"
#include "services/utility/UTarvel.h"

/// Keeps its screen's id on the utility library's page stack while the screen is shown.
class ULogPage : public LLogPage {
    void AddPage() const override { ULogPageManager::Instance().Add(pageId); }
    void RemovePage() const override { ULogPageManager::Instance().Remove(pageId); }
};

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
    if (!UTarvel::IsVxGame()) {
        PageStack::SetMapId();
    }
}

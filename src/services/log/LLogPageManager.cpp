/*
 * Ties page components to one shared page stack: enabling a page pushes its id through the
 * manager, which also reports it to the SDK, and disabling it removes the id.
 */
#include "services/log/LLogPageManager.h"

#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "services/sdk/LTarvel.h"

REGISTER(LLogPageManager, Component, STATE(self, curTopPage, pages));
REGISTER(LLogPage, Component, FIELDS(pageId));

Ref<LLogPageManager> LLogPageManager::Instance() {
    // The scene is searched only while no manager is cached; OnCreate normally fills the cache
    // first.
    if (!self) {
        self = World::First<LLogPageManager>();
    }
    if (!self) {
        Log::Error("你没有挂载LogPageManager对象");
    }
    return self;
}

void LLogPageManager::OnCreate() {
    Owner().KeepAcrossScenes();
    self = this;
}

void LLogPageManager::Add(int pageId) {
    PageStack::Add(pageId);
    if (const Ref<LTarvel> sdk = LTarvel::Instance()) {
        sdk->CallMethod("writePageLog", pageId);
    }
}

void LLogPage::OnEnable() {
    if (pageId <= 0) {
        Log::Error("{} 的界面ID设置为非正数，请检查预制体脚本设置", Owner().Name());
    } else {
        AddPage();
    }
}

void LLogPage::OnDisable() {
    // Mirrors the check in OnEnable, so an id that was never added is not removed.
    if (pageId > 0) {
        RemovePage();
    }
}

void LLogPage::AddPage() const {
    if (const Ref<LLogPageManager> manager = LLogPageManager::Instance()) {
        manager->Add(pageId);
    }
}

void LLogPage::RemovePage() const {
    // Reads the cached reference instead of calling Instance, so a page that closes without a
    // manager causes neither a search nor an error.
    if (LLogPageManager::self) {
        LLogPageManager::self->Remove(pageId);
    }
}

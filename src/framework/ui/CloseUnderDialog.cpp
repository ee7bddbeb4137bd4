#include "framework/ui/CloseUnderDialog.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UiMgr.h"

REGISTER(CloseUnderDialog, Component);

namespace {

constexpr const char* kVeil = "Veil";

bool IsDialogAbove(const Object& panel, int order) {
    const Ref<Object> veil = panel.Find(kVeil);
    const Ref<Canvas> canvas = panel.Get<Canvas>();
    return veil && veil->IsShown() && canvas && canvas->sortingOrder > order;
}

}  // namespace

void CloseUnderDialog::OnCreate() {
    group = Owner().GetOrAdd<CanvasGroup>();
}

const Object* CloseUnderDialog::Panel() const {
    const Object* root = UiMgr::self ? UiMgr::self->uiCanvas.Pointer() : nullptr;
    const Object* panel = &Owner();
    while (panel->Parent() && panel->Parent().Pointer() != root) {
        panel = panel->Parent().Pointer();
    }
    return panel->Parent() ? panel : nullptr;
}

void CloseUnderDialog::LateUpdate() {
    const Object* panel = Panel();
    const Ref<Canvas> canvas = panel ? panel->Get<Canvas>() : nullptr;
    bool isCovered = false;
    if (canvas) {
        for (const Object* other : UiMgr::self->uiCanvas->ChildPointers()) {
            isCovered =
                isCovered || (other != panel && other->IsShown() && IsDialogAbove(*other, canvas->sortingOrder));
        }
    }
    group->alpha = isCovered ? 0 : 1;
}

#include "framework/ui/CloseUnderDialog.h"

#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UiMgr.h"

REGISTER(CloseUnderDialog, Component);

namespace {

constexpr const char* kVeil = "Veil";

/// The child of the UI canvas that holds the object, or null when it lies elsewhere.
const Object* PanelOf(const Object& object) {
    const Object* root = UiMgr::self ? UiMgr::self->uiCanvas.Pointer() : nullptr;
    const Object* panel = &object;
    while (panel->Parent() && panel->Parent().Pointer() != root) {
        panel = panel->Parent().Pointer();
    }
    return root && panel->Parent() ? panel : nullptr;
}

bool IsShownDialog(const Object& panel) {
    if (!panel.IsShown()) {
        return false;
    }
    for (const Object* child : panel.ChildPointers()) {
        if (child->Name() == kVeil && child->IsShown()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CloseUnderDialog::OnCreate() {
    group = Owner().GetOrAdd<CanvasGroup>();
}

// A dialog is a panel with a veil. One with a higher order covers this button's panel, and so does one that the host
// puts in front of the whole game, on a canvas of its own: a root's grandchild. Only those are looked at, since the
// title's button is asked in every frame of a level too.
bool CloseUnderDialog::IsCovered() const {
    const Object* own = PanelOf(Owner());
    const Ref<Canvas> ownCanvas = own ? own->Get<Canvas>() : nullptr;
    if (!ownCanvas) {
        return false;
    }
    for (const Object* panel : UiMgr::self->uiCanvas->ChildPointers()) {
        const Ref<Canvas> canvas = panel->Get<Canvas>();
        if (panel != own && canvas && canvas->sortingOrder > ownCanvas->sortingOrder && IsShownDialog(*panel)) {
            return true;
        }
    }
    const Object* uiRoot = &UiMgr::self->uiCanvas->Root();
    for (const Object* root : World::Roots()) {
        if (root == uiRoot || !root->IsShown()) {
            continue;
        }
        for (const Object* canvas : root->ChildPointers()) {
            for (const Object* dialog : canvas->ChildPointers()) {
                if (IsShownDialog(*dialog)) {
                    return true;
                }
            }
        }
    }
    return false;
}

void CloseUnderDialog::LateUpdate() {
    group->alpha = IsCovered() ? 0 : 1;
}

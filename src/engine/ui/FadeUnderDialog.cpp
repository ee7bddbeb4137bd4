#include "engine/ui/FadeUnderDialog.h"

#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

REGISTER(FadeUnderDialog, Component);

namespace {

constexpr const char* kVeil = "Veil";

bool IsShownDialog(const Object& panel) {
    if (!panel.IsShown() || !panel.Has<Canvas>()) {
        return false;
    }
    for (const Object* child : panel.ChildPointers()) {
        if (child->Name() == kVeil && child->IsShown()) {
            return true;
        }
    }
    return false;
}

/// The child of the outermost canvas's object that holds the object; null when there is none.
const Object* PanelOf(const Object& object, const Object& outermost) {
    const Object* panel = &object;
    while (panel->Parent() && panel->Parent().Pointer() != &outermost) {
        panel = panel->Parent().Pointer();
    }
    return panel->Parent() ? panel : nullptr;
}

float DepthOf(const Canvas& outermost) {
    return outermost.camera ? outermost.camera->depth : 0;
}

/// Whether an outermost canvas that a later camera draws holds a shown dialog. Only the canvases just inside a root,
/// and their children, are looked at: the button is asked in every frame.
bool IsDialogInFront(float depth) {
    for (const Object* root : World::Roots()) {
        if (!root->IsShown()) {
            continue;
        }
        for (const Object* layer : root->ChildPointers()) {
            const Ref<Canvas> canvas = layer->Get<Canvas>();
            if (!canvas || !layer->IsShown() || DepthOf(*canvas) <= depth) {
                continue;
            }
            for (const Object* dialog : layer->ChildPointers()) {
                if (IsShownDialog(*dialog)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

void FadeUnderDialog::OnCreate() {
    group = Owner().GetOrAdd<CanvasGroup>();
}

bool FadeUnderDialog::IsCovered() const {
    const Ref<Canvas> outermost = Canvas::Outermost(Owner());
    const Object* own = outermost ? PanelOf(Owner(), outermost->Owner()) : nullptr;
    const Ref<Canvas> ownCanvas = own ? own->Get<Canvas>() : nullptr;
    if (!ownCanvas) {
        return false;
    }
    for (const Object* panel : outermost->Owner().ChildPointers()) {
        if (panel != own && IsShownDialog(*panel) && panel->Get<Canvas>()->sortingOrder > ownCanvas->sortingOrder) {
            return true;
        }
    }
    return IsDialogInFront(DepthOf(*outermost));
}

void FadeUnderDialog::LateUpdate() {
    group->alpha = IsCovered() ? 0 : 1;
}

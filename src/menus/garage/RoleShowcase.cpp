#include "menus/garage/RoleShowcase.h"

#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "menus/garage/models/UiRole.h"
#include "state/Data.h"

REGISTER(RoleShowcase, Component, CALLS(ShowRole));

void RoleShowcase::OnCreate() {
    // A panel may have chosen its role before it was first shown.
    if (models.empty()) {
        ShowRole(Data::self->RoleInUse(roleType));
    }
}

void RoleShowcase::ShowRole(int roleI) {
    models.resize(Data::RoleCount(roleType));
    for (const Ref<Object>& model : models) {
        if (model) {
            model->Hide();
        }
    }
    if (!models[roleI]) {
        models[roleI] = MakeModel(*UiRole::TemplatesOf(roleType)[roleI], roleI);
    }
    DrawOverPanel(*models[roleI]);
    models[roleI]->Show();
}

/// The panel gave out its sorting orders when it opened, which may be before the model was made.
void RoleShowcase::DrawOverPanel(const Object& model) const {
    if (const Ref<Canvas> canvas = Owner().GetInParents<Canvas>()) {
        for (const Ref<Renderer>& renderer : model.GetAllInChildren<Renderer>(Hidden::Include)) {
            renderer->sortingOrder = canvas->sortingOrder + 1;
        }
    }
}

#include "shop/roles/RoleShowPanel.h"

#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "flow/video/VideoPlayManager.h"
#include "menus/garage/PanelCarport.h"
#include "menus/garage/models/UiRole.h"
#include "state/Data.h"

REGISTER(RoleShowPanel, Component, FIELDS(tanksTF, planesTF, renderLight, videoPlayer, videoPlayer_ios),
         CALLS(HideTransform));

void RoleShowPanel::OnEnable() {
    HideTransform();
    if (renderLight) {
        // The garage has a light of its own.
        renderLight->SetActive(!(PanelCarport::self && PanelCarport::self->Owner().IsShown()));
    }
    if (videoPlayer_ios) {
        videoPlayer_ios->Hide();
    }
}

void RoleShowPanel::OnDisable() {
    if (videoPlayer) {
        videoPlayer->HideVideo();
    }
}

void RoleShowPanel::ShowRolePanel(RoleType roleType, int roleI) {
    const bool isTank = roleType == RoleType::T_Tank;
    const Ref<Object> model = (isTank ? tanksTF : planesTF)[roleI];
    DrawOverPanel(*model);
    model->Show();
    if (!isTank) {
        return;
    }
    // The car that turns into a robot is offered as the robot.
    if (const Ref<UiRole> role = model->GetInChildren<UiRole>()) {
        role->ShowTransformCarToRobot();
    }
    if (roleI == Data::XunKaiSaiCheID && videoPlayer) {
        videoPlayer->ShowVide();
    }
}

void RoleShowPanel::HideTransform() {
    for (const List<Ref<Object>>* models : {&tanksTF, &planesTF}) {
        for (const Ref<Object>& model : *models) {
            model->Hide();
        }
    }
}

/// The panel gave out its sorting orders when it opened, after the models were made.
void RoleShowPanel::DrawOverPanel(const Object& model) const {
    if (const Ref<Canvas> canvas = Owner().GetInParents<Canvas>()) {
        for (const Ref<Renderer>& renderer : model.GetAllInChildren<Renderer>(Hidden::Include)) {
            renderer->sortingOrder = canvas->sortingOrder + 1;
        }
    }
}

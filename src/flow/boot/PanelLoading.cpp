/*
 * Covers a scene change with a progress bar. StartLoadScene is a routine that moves the bar a step
 * a frame, first held back by the real load and then freely to the end, runs the optional set-up
 * and hides the screen. Update keeps the particle on the bar's tip.
 */
#include "flow/boot/PanelLoading.h"

#include "engine/reflect/Register.h"
#include "engine/render/FirstSight.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/Data.h"

REGISTER(PanelLoading, Component, FIELDS(progressImg, progressNum, particle_load, particle_end), STATE(Self));

namespace {

// The bar's pace, in shares a frame.
constexpr float kStepWhileLoading = 0.01f;
constexpr float kStepWhenLoaded = 0.02f;

}  // namespace

void PanelLoading::OnCreate() {
    Self = this;
    initPoint = particle_load->LocalPosition();
    // The way from start to end, not a point. From x -300 to 300 it is 600, and a fill of 0.25
    // puts the particle at -150.
    disPoint = particle_end->LocalPosition() - initPoint;
}

void PanelLoading::Update() {
    particle_load->SetLocalPosition(WithX(initPoint, initPoint.x + disPoint.x * progressImg->FillAmount()));
}

void PanelLoading::openPanel() {
    Owner().Show();
    ShowProgress(0);
}

void PanelLoading::exitPanel() {
    Owner().Hide();
    Data::self->beBtnDisable = false;
}

// The name and the set-up are taken by value because the routine outlives the call: references
// could dangle after the first co_await.
Routine PanelLoading::StartLoadScene(std::string sceneStr, std::function<void()> setUp) {
    co_await EndOfFrame();
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(sceneStr);
    float shown = 0;
    while (!load->isDone) {
        // The bar waits whenever it has caught up with the load, so it passes the real progress by
        // less than one step.
        if (load->progress > shown) {
            shown += kStepWhileLoading;
            ShowProgress(shown);
        }
        co_await NextFrame();
    }
    // Fills the rest even if the load was quick: from 0.5 this takes about 25 frames.
    while (shown < 1) {
        shown += kStepWhenLoaded;
        ShowProgress(shown);
        // What the first frame after this screen would build, under it.
        FirstSight::Ready();
        co_await NextFrame();
    }
    if (!setUp) {
        exitPanel();
        co_return;
    }
    // The buttons are free again, unless what is set up holds them.
    Data::self->beBtnDisable = false;
    setUp();
    co_await NextFrame();
    FirstSight::Ready();
    // Not exitPanel, which would free the buttons again after the set-up may have disabled them.
    Owner().Hide();
}

void PanelLoading::ShowProgress(float share) {
    progressImg->SetFillAmount(share);
    progressNum->SetText(fmt::format("{}%", ToInt(progressImg->FillAmount() * 100)));
}

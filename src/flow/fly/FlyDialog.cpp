#include "flow/fly/FlyDialog.h"

#include "enemies/fly/SpecialEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/ui/OnTheScreen.h"
#include "framework/ui/UiMgr.h"

REGISTER(FlyDialog, Component, FIELDS(dialogTX, dialogBG, dialogAni, dialogTexts, dialogBacks, myTF, dialogImg),
         STATE(parentBiont));

namespace {

using Type = FlyDialog::FlyDialogType;

constexpr float kScreenMargin = 8;  // pixels between a bubble and the screen's edge or the counter

/// Which of the three backs a speaker has.
size_t BackOf(Type type) {
    switch (type) {
        case Type::Zx:
        case Type::Zxu:
            return 1;
        case Type::Zxa:
        case Type::Zxe:
            return 0;
        case Type::Zxo:
        case Type::Zxi:
            return 2;
    }
    return 0;
}

}  // namespace

void FlyDialog::OnCreate() {
    if (!myTF) {
        myTF = Owner();
    }
}

void FlyDialog::SetDialog(FlyDialogType type, Ref<Biont> speaker) {
    const auto line = static_cast<size_t>(type);
    if (dialogTX && line < dialogTexts.size()) {
        dialogTX->SetText(dialogTexts[line]);
    }
    if (dialogBG && BackOf(type) < dialogBacks.size()) {
        dialogBG->sprite = dialogBacks[BackOf(type)];
    }
    parentBiont = speaker;
    Owner().Show();
    Update();
}

void FlyDialog::Update() {
    const bool isSpeaking = parentBiont && !parentBiont->isDead && parentBiont->Owner().IsShown();
    const bool hasPlayed = dialogAni && dialogAni->CurrentState().HasEnded();
    if (!isSpeaking || hasPlayed) {
        Owner().Hide();
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !UiMgr::self || !UiMgr::self->UICamera) {
        return;
    }
    PlaceAt(camera->WorldToScreenPoint(SpeakerPoint()));
}

// A flier near the top of the sky would take its words off the screen, or under the counter and the pause button:
// the bubble moves in from the edge and out from under them, measured at its full size, as it pops up growing from its
// tail.
void FlyDialog::PlaceAt(Vec3 onScreen) {
    const Camera& ui = *UiMgr::self->UICamera;
    myTF->SetPosition(WithZ(ui.ScreenToWorldPoint(onScreen), 1));
    const std::optional<Rect> fullSize = OnTheScreen::FullSizePixels(*myTF, Vec2(onScreen));
    if (!fullSize) {
        return;
    }
    Vec2 move = OnTheScreen::MoveInto(*fullSize, kScreenMargin);
    if (const std::optional<Rect> counter = FlyShootModel::TopHudPixels()) {
        move += OnTheScreen::MoveClearOf({fullSize->min + move, fullSize->max + move}, *counter, kScreenMargin);
    }
    if (move != Vec2(0)) {
        myTF->SetPosition(WithZ(ui.ScreenToWorldPoint(onScreen + Vec3(move, 0)), 1));
    }
}

Vec3 FlyDialog::SpeakerPoint() const {
    if (const Ref<SpecialEnemy> special = parentBiont->Owner().Get<SpecialEnemy>(); special && special->DialogPosTF) {
        return special->DialogPosTF->Position();
    }
    return parentBiont->bodyCenterV3;
}

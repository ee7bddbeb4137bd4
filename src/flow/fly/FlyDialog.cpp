#include "flow/fly/FlyDialog.h"

#include "enemies/fly/SpecialEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiMgr.h"

REGISTER(FlyDialog, Component, FIELDS(dialogTX, dialogBG, dialogAni, dialogTexts, dialogBacks, myTF, dialogImg),
         STATE(parentBiont));

namespace {

using Type = FlyDialog::FlyDialogType;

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
    const Vec3 onScreen = camera->WorldToScreenPoint(SpeakerPoint());
    myTF->SetPosition(WithZ(UiMgr::self->UICamera->ScreenToWorldPoint(onScreen), 1));
}

Vec3 FlyDialog::SpeakerPoint() const {
    if (const Ref<SpecialEnemy> special = parentBiont->Owner().Get<SpecialEnemy>(); special && special->DialogPosTF) {
        return special->DialogPosTF->Position();
    }
    return parentBiont->bodyCenterV3;
}

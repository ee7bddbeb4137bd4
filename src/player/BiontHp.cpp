#include "player/BiontHp.h"

#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/base/Tool.h"
#include "framework/ui/UiMgr.h"
#include "player/Biont.h"
#include "state/Data.h"

REGISTER(BiontHp, Component, FIELDS(HpShowTF, Hp, HpSprite, HpIma, HpMutipleIma, FlashIma, MutipleIntervalTm),
         STATE(WorldBiont, Heigh, isWarning));

void BiontHp::OnLoaded(const Json& source) {
    if (HpSprite.Count() < kLookCount) {
        source.Fail("HpSprite needs three sprites: normal, warning and the plane's");
    }
    if (!HpShowTF || !Hp || !HpIma || !HpMutipleIma || !FlashIma) {
        source.Fail("a bar needs HpShowTF, Hp, HpIma, HpMutipleIma and FlashIma");
    }
}

void BiontHp::OnEnable() {
    if (isStarted) {
        SetInit();
    }
    HpShowTF->Show();
    Hp->Show();
}

void BiontHp::Start() {
    isStarted = true;
    SetInit();
}

void BiontHp::SetInit() {
    if (!WorldBiontTF) {
        WorldBiontTF = Owner();
    }
}

void BiontHp::setFatherTF(Biont& biont, float heigh, float warning) {
    WorldBiont = biont;
    WorldBiontTF = biont.Owner();
    Heigh = heigh;
    warningNum = warning;
    isWarning = false;
    HpIma->SetFillAmount(1);
    HpMutipleIma->SetFillAmount(1);
    HpIma->sprite = HpSprite[kNormal];
    FlashIma->Owner().Hide();
    HpIma->Owner().Show();
    HpMutipleIma->Owner().Show();  // a monster that had this bar before has hidden it
}

// Late, so that the bar does not trail its actor by a frame.
void BiontHp::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!WorldBiontTF || !camera) {
        Owner().Hide();
        return;
    }
    // A boss's entrance is seen through another camera, in whose picture the bar would hang in the air.
    HpShowTF->SetActive(!Data::self->isNonShowHpTF && !Data::self->BeBossComeCamera);

    const Vec3 onScreen = camera->WorldToScreenPoint(WorldBiontTF->Position() + kUp * Heigh);
    Owner().SetPosition(WithZ(UiMgr::self->UICamera->ScreenToWorldPoint(onScreen), 1));

    if (WorldBiont) {
        ShowRatio(static_cast<float>(WorldBiont->curHp) / static_cast<float>(WorldBiont->maxHp));
    }
    showHpMutiple();
}

void BiontHp::ShowRatio(float ratio) {
    if (!isWarning && ratio <= warningNum) {
        isWarning = true;
        HpIma->sprite = HpSprite[kWarning];
        FlashIma->Owner().Show();
        HpIma->Owner().Hide();
    }
    HpIma->SetFillAmount(ratio);
    FlashIma->SetFillAmount(ratio);
}

void BiontHp::showHpMutiple() {
    if (tempMutipleIntervalTm > 0) {
        tempMutipleIntervalTm -= Tool::deltaTime;
    } else if (HpIma->FillAmount() < HpMutipleIma->FillAmount()) {
        HpMutipleIma->SetFillAmount(HpMutipleIma->FillAmount() - Tool::deltaTime);
        tempMutipleIntervalTm = MutipleIntervalTm;
    }
}

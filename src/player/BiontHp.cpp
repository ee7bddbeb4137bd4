#include "player/BiontHp.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/base/Tool.h"
#include "framework/ui/OnTheScreen.h"
#include "framework/ui/UiMgr.h"
#include "player/Biont.h"
#include "state/Data.h"

REGISTER(BiontHp, Component, FIELDS(HpShowTF, Hp, HpSprite, HpIma, HpMutipleIma, FlashIma, MutipleIntervalTm),
         STATE(WorldBiont, Heigh, isWarning));

namespace {

constexpr float kScreenMargin = 4;  // pixels between a bar and the screen's edge

}  // namespace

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
    if (HpShowTF->IsActive()) {
        KeepInSight(camera->WorldToScreenPoint(WorldBiontTF->Position()), onScreen);
    }

    if (WorldBiont) {
        ShowRatio(static_cast<float>(WorldBiont->curHp) / static_cast<float>(WorldBiont->maxHp));
    }
    showHpMutiple();
}

// An actor in sight near the top of the screen, such as the plane at the top of the sky, would have its bar over its
// head off the screen: the bar moves in from the edge and stays whole. One out of sight takes its bar with it.
void BiontHp::KeepInSight(Vec3 actorOnScreen, Vec3 onScreen) {
    const Vec2 screen = Screen::Size();
    const bool isActorInSight = actorOnScreen.z > 0 && Rect{Vec2(0), screen}.Contains(Vec2(actorOnScreen));
    if (!isActorInSight) {
        return;
    }
    const std::optional<Rect> pixels = OnTheScreen::ShownPixels(Owner());
    const Vec2 move = pixels ? OnTheScreen::MoveInto(*pixels, kScreenMargin) : Vec2(0);
    if (move != Vec2(0)) {
        Owner().SetPosition(WithZ(UiMgr::self->UICamera->ScreenToWorldPoint(onScreen + Vec3(move, 0)), 1));
    }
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

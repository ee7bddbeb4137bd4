#include "hud/widgets/UINumber.h"

#include <cmath>
#include <optional>

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/pool/Pool.h"
#include "framework/ui/OnTheScreen.h"
#include "framework/widgets/SpriterNumberMgr.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(UINumber, Component, FIELDS(NumImage, color, hurtNum, showTime, deadTime, Xmove, Ymove),
         STATE(TFWorldPosition), CALLS(ShowDamage, SetImaNum));

namespace {

constexpr int kLargestShown = 999;
constexpr float kTurnTolerance = 0.01f;  // degrees
constexpr float kScreenMargin = 2;       // pixels between a number and the screen's edge

}  // namespace

void UINumber::ShowDamage(int attack, bool isCrit, Vec3 position) {
    const Data& data = *Data::self;
    if (attack >= Biont::kAttackBeyondView || data.isDirectStart) {
        return;
    }
    const Ref<Object> look = isCrit ? data.uiCriticalHurtNumObj : data.uiHurtNumObj;
    data.uiPool->SetSpawn(look, position)->Get<UINumber>()->SetImaNum(attack);
}

void UINumber::SetImaNum(int num) {
    SpriterNumberMgr::self->SetImageNumber(std::min(num, kLargestShown), NumImage, color);
}

void UINumber::OnCreate() {
    inithurtNumLocalV3 = hurtNum->LocalPosition();
}

void UINumber::OnEnable() {
    TFWorldPosition = Owner().Position();
    // Any turn of the tank from the road's way, a corner's included, sends the number the other way.
    const bool isTankTurned =
        Player::self && std::abs(DeltaAngle(0, Player::self->Owner().EulerAngles().y)) > kTurnTolerance;
    const Vec3 drift{isTankTurned ? -Xmove : Xmove, Ymove, 0};
    Tween::KillAll(hurtNum);
    hurtNum->SetLocalPosition(inithurtNumLocalV3);
    Tween::MoveLocal(hurtNum, inithurtNumLocalV3 + drift, showTime).SetEase(Ease::OutCubic);
    After(showTime + deadTime, [this] { Owner().Hide(); });
}

// A hit near the view's edge would show part of its number off the screen; the number moves in from the edge, as it
// is drawn this frame, popped or drifted.
void UINumber::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Vec3 onScreen = camera->WorldToScreenPoint(TFWorldPosition);
    PlaceAt(onScreen);
    const std::optional<Rect> pixels = OnTheScreen::ShownPixels(*hurtNum);
    const Vec2 move = pixels ? OnTheScreen::MoveInto(*pixels, kScreenMargin) : Vec2(0);
    if (move != Vec2(0)) {
        PlaceAt(onScreen + Vec3(move, 0));
    }
}

void UINumber::PlaceAt(Vec3 onScreen) {
    Owner().SetPosition(WithZ(UiMgr::self->UICamera->ScreenToWorldPoint(onScreen), 1));
}

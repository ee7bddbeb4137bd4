/*
 * Runs a seesaw from the swipe to the throw. Something on the player's layer entering the trigger
 * sets isCanCut, after which Update gathers swipe points on the "Cut" layer and, on release, hides
 * the weak link if one of them came near the chain. A collider on that same layer entering the
 * trigger, or the K key, calls QiaoDong, which tilts the board and starts the tank's flight.
 * isUseSeesaw holds this to one throw.
 */
#include "world/mechanisms/SeesawManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "framework/base/WDebug.h"
#include "player/tank/Player.h"
#include "world/paths/WalkPathControl.h"

REGISTER(SeesawManager, Component,
         FIELDS(isNeedTeach, path, minDistance, isUseCustomEase, curve, ease, qiaoqiaoban, cutEffect, chainPoint,
                teachObj),
         STATE(isUseSeesaw, cutLayer, isCanCut, cutLinePoint, collectTime), CALLS(QiaoDong));

namespace {

constexpr float kSampleSeconds = 0.05f;
constexpr float kTiltDegrees = 32;
constexpr float kTiltSeconds = 1.5f;
constexpr float kThrowSeconds = 2.5f;
constexpr float kLookAhead = 0.1f;

/// The link that gives way.
constexpr int kWeakLink = 1;

}  // namespace

void SeesawManager::OnLoaded(const Json& source) {
    // ReleaseBall indexes the link at kWeakLink, which is 1, without a check of its own.
    if (chainPoint.Count() < 2) {
        source.Fail("a seesaw needs two chain links at least");
    }
}

void SeesawManager::OnCreate() {
    cutLayer = Layers::Index("Cut");
    if (teachObj) {
        teachObj->SetActive(isNeedTeach);
    }
    for (const Ref<Object>& link : chainPoint) {
        WDebug::WLog("各个链条节点位置信息：", link->Position());
    }
}

void SeesawManager::OnTriggerEnter(Collider& other) {
    if (other.Layer() == cutLayer) {
        WDebug::WLog("铁球触发跷跷板");
        QiaoDong();
    } else if (other.Layer() == Layers::Index("Player")) {
        WDebug::WLog("玩家站在跷跷板上");
        isCanCut = true;
    }
}

void SeesawManager::Update() {
    ReleaseBall();
    if (Input::KeyPressed(Key::K)) {
        QiaoDong();
    }
}

void SeesawManager::ReleaseBall() {
    if (!isCanCut) {
        return;
    }
    // Clearing comes before collecting, so a point taken in the same frame as the press belongs to
    // the new swipe.
    if (Input::MousePressed()) {
        WDebug::WLog("清空上一次手指点击位置列表");
        cutLinePoint.clear();
    }
    if (Input::MouseHeld()) {
        const Ref<Camera> camera = Camera::Main();
        const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), kInfinity,
                                                   LayerMask::Of(cutLayer))
                                : std::nullopt;
        if (hit) {
            cutEffect->SetPosition(hit->point);
            CollectLinePoint(hit->point);
            WDebug::WLog("当前射线触发位置:", hit->point);
        }
        cutEffect->Show();
    }
    if (Input::MouseReleased() && IsCutChain()) {
        chainPoint[kWeakLink]->Hide();
    }
}

void SeesawManager::CollectLinePoint(Vec3 point) {
    // The timer runs down only while the ray hits something. At 0.02 seconds a frame it goes from
    // 0.05 to 0.03, 0.01 and -0.01, so every third such frame adds a point.
    collectTime -= Time::Delta();
    if (collectTime <= 0) {
        WDebug::WLog("收集鼠标点击位置");
        cutLinePoint.Add(point);
        collectTime = kSampleSeconds;
    }
}

bool SeesawManager::IsCutChain() {
    WDebug::WLog("记录的手指滑动点数：", cutLinePoint.Count());
    // Only the points themselves are measured, not the line between them, so kSampleSeconds and
    // minDistance together decide how fast a swipe can be and still cut. With minDistance at 1, a
    // point 0.8 from a link cuts and one at 1.2 doesn't.
    for (const Vec3& sample : cutLinePoint) {
        for (const Ref<Object>& link : chainPoint) {
            const float gap = Distance(sample, link->Position());
            WDebug::WLog("交点间距离", gap);
            if (gap <= minDistance) {
                WDebug::WLog("切割到链条");
                return true;
            }
        }
    }
    return false;
}

void SeesawManager::QiaoDong() {
    if (isUseSeesaw) {
        return;
    }
    isUseSeesaw = true;
    const Vec3 angles = qiaoqiaoban->LocalEulerAngles();
    // Only z changes; x and y keep the angles the board was placed with. The tank leaves in the
    // same frame, and its flight outlasts the tilt by a second.
    Tween::RotateLocal(qiaoqiaoban, {angles.x, angles.y, kTiltDegrees}, kTiltSeconds).SetEase(Ease::OutBounce);
    PlayerMove();
}

void SeesawManager::PlayerMove() {
    if (!Player::self) {
        return;
    }
    const Ref<Player> tank = Player::self;
    Tween flight = Tween::Path(tank->Owner(), path->pointPath, kThrowSeconds, {.lookAhead = kLookAhead});
    if (isUseCustomEase) {
        flight.SetEase(curve);
    } else {
        flight.SetEase(ease);
    }
    flight.OnComplete(Guarded([tank] {
        // The tank may be gone by the end of the flight, so it is tested again here.
        if (tank) {
            tank->Owner().SetLocalEulerAngles(kZero);
            tank->SetState(Player::StateEnum::RushEnd);
        }
    }));
}

// How a car becomes a robot, and a robot a car.

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "flow/boot/InitSet.h"
#include "flow/teach/TeachMgr.h"
#include "flow/video/PanelTranformVideo.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/CarTransformRobotAni.h"
#include "player/tank/Player.h"
#include "player/tank/Player_CarAndRobot.h"
#include "shop/roles/PanelBuyRoleTips.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "world/camera/CameraMgr.h"

namespace {

constexpr float kNewPartsDelay = 0.1f;
constexpr float kResizeSeconds = 0.5f;
constexpr float kTrialPunchDelay = 1.4f;
constexpr float kTrialKickDelay = 2.5f;
constexpr int kMergedMechGift = 5;
constexpr int kTransformButton = 3;

void SetAllActive(const List<Ref<Object>>& parts, bool isActive) {
    for (const Ref<Object>& part : parts) {
        part->SetActive(isActive);
    }
}

/// What the transform button does for a role that has nothing to turn into.
void OfferMergedMech() {
    // Both halves must be owned, the tank and the plane. If either is missing, the video plays
    // first and the gift panel opens only when it is over. With both owned there is nothing left
    // to sell, so the button is hidden.
    if (!GameDataSave::BeHas(RoleType::T_Tank, Data::XunKaiSaiCheID) ||
        !GameDataSave::BeHas(RoleType::T_Plane, Data::XunKaiFeiJiID)) {
        PanelTranformVideo::PlayOver([] { PanelBuyRoleTips::OpenPanel(RoleType::Gift, kMergedMechGift); });
        return;
    }
    UiMgr::Toast("您已购买了迅铠合体机甲");
    if (GamePanel::self) {
        GamePanel::self->playerSkillBtn[kTransformButton]->Hide();
    }
}

}  // namespace

// Answers true only when a transformation has begun; the toast and the offer answer false. A car
// turns if it is the dragon, if it is the racer with its own plane along, or if the merge lesson
// is not over yet. Of the mechs only the dragon turns back by this way.
bool Player::TransfromDragonGod() {
    // A transformation that the present state refused would leave the controls blocked for good.
    if (IsBusy() || IsDisControl || !CanEnter(StateEnum::Transform) || Data::self->beBtnDisable ||
        curAnimatorStateInfo.IsName("SpecialAttack")) {
        return false;
    }
    const bool isMech = curDragonGodState == LongShenState::机甲;
    const bool isWithItsPlane = id == kRacerId && Data::self->curFollowCI == Data::XunKaiFeiJiID;
    if (!isMech && (id == kDragonId || isWithItsPlane || !TeachMgr::CheckTeachOver(TeachEnum::迅铠合体机甲))) {
        SetTransformRobot(true);
    } else if (isMech && id == kDragonId) {
        SetTransformCar(true);
    } else if (IsMergedMech()) {
        UiMgr::Toast("当前已是合体机甲");
        return false;
    } else {
        // Reached by a car that met none of the conditions above, and by a mech that is neither
        // the dragon nor merged.
        OfferMergedMech();
        return false;
    }
    StopLoopSound();
    return true;
}

// Runs in two phases. With true, the form that is leaving shows the change and loses control. With
// false, TakeOverFrom calls it on the form that has just come into play, to settle its parts and
// give control back.
void Player::SetTransformRobot(bool beStart) {
    WDebug::WLog("车变为机甲", beStart);
    curDragonGodState = LongShenState::机甲;
    if (beStart) {
        BeginTransformation(aniCarTFs, aniRobotTFs, initScale_Robot);
        Switch(bianShenCamera, true);
        // The racer does not enter the Transform state. Its movie covers the change, and the
        // movie's callback makes the hand-over.
        if (id == kRacerId) {
            PlayMergeMovie();
        } else {
            SetState(StateEnum::Transform);
        }
    } else {
        WDebug::WLog("车变形为机甲结束设置机甲显示模型");
        FinishTransformation(aniCarTFs, aniRobotTFs);
    }
    Data::self->SetEnemyTarget();
}

void Player::PlayMergeMovie() {
    // Keeps CanBecomeRobot false while the movie runs, so that CheckTransform, whose cooldown is
    // still full, does not start the merge again.
    isMerging = true;
    PanelTranformVideo::Play([] {
        if (Player_CarAndRobot::self) {
            Player_CarAndRobot::self->SetTransformRobot();
        }
    });
}

void Player::SetTransformCar(bool beStart) {
    WDebug::WLog("机甲变为车");
    curDragonGodState = LongShenState::非机甲;
    if (beStart) {
        WDebug::WLog("玩家失控_机甲变为车");
        BeginTransformation(aniRobotTFs, aniCarTFs, initScale_Car);
        SetState(StateEnum::TransformCar);
    } else {
        WDebug::WLog("机甲变为车结束设置车显示模型");
        FinishTransformation(aniRobotTFs, aniCarTFs);
    }
    Data::self->SetEnemyTarget();
}

// Old and new parts overlap on purpose: the old ones stay on until FinishTransformation, and the
// new ones join them after 0.1 seconds. Control stays blocked from here until the finishing phase.
void Player::BeginTransformation(const List<Ref<Object>>& oldParts, const List<Ref<Object>>& newParts, Vec3 newScale) {
    IsDisControl = true;
    GiveUpHpBar();
    SetAllActive(oldParts, true);
    // The list is captured by copy, because the call comes later, when the reference may no longer
    // be good.
    After(kNewPartsDelay, [newParts] { SetAllActive(newParts, true); });
    if (TransformRobotAni) {
        TransformRobotAni->Owner().Show();
    }
    if (Data::self->curPlayerI == kPartByPartId) {
        Tween::Scale(MyTFBody, AsFacing(newScale), kResizeSeconds);
    }
    PlaySound(SoundEffectMgr::self->E_TransformRobot);
    Switch(shadowTF, false);
}

void Player::FinishTransformation(const List<Ref<Object>>& oldParts, const List<Ref<Object>>& newParts) {
    IsDisControl = false;
    SetState(StateEnum::Move);
    SetAllActive(oldParts, false);
    SetAllActive(newParts, true);
    // Both are left over from the last time that this form gave way to the other.
    Switch(bianShenCamera, false);
    Switch(shadowTF, true);
}

// Makes this form the one in play, in the place and condition of the other. The static self
// changes early, because other code, such as bullets and guns, finds the player through it.
void Player::TakeOverFrom(Player& other) {
    other.Owner().Hide();
    Owner().SetPosition(other.Owner().Position());
    Owner().Show();
    self = this;
    RefreshBodyCenter();
    thisRigidbody->velocity = kZero;

    isAttack = other.isAttack;  // not as the button stood when this form was last in play
    IsShiYong = other.IsShiYong;
    SetInitAttribute();
    // Set after SetInitAttribute, so that the carried health has the last word. A role on trial
    // starts the new form with its full base health instead: with a BaseHp of 100 and 30 left, it
    // gets 100, while an owned role keeps 30.
    curHp = IsShiYong ? Data::self->PlayerPropertys[id].BaseHp : other.curHp;
    handedOverHp = curHp;

    if (BeTransformRobot) {
        SetTransformRobot(false);
    } else {
        SetTransformCar(false);
    }
    SetBodyScale(AsFacing(BeTransformRobot ? other.initScale_Robot : other.initScale_Car));
    SetRotation(other.isLookRight);
    Owner().SetRotation(other.Owner().Rotation());  // the road may have turned a corner
    // The new form is attached first, while the other still has the parent to read. Only then is
    // the other one released.
    if (other.isOnPlane) {
        SetAboutPlane(true, other.Owner().Parent());
        other.SetAboutPlane(false, nullptr);
    }

    // The camera and the partner plane must be pointed at this form, as the one they followed is
    // now hidden.
    CameraMgr::self->SetFollowTarget(Owner());
    if (FollowC::self) {
        FollowC::self->SetPlayerTarget(*this);
    }
}

// Left is shown by mirroring x: a scale of (1, 1, 1) becomes (-1, 1, 1). It expects a scale made
// for facing right, since a mirrored one would be turned back.
Vec3 Player::AsFacing(Vec3 bodyScale) const {
    return isLookRight ? bodyScale : WithX(bodyScale, -bodyScale.x);
}

void Player::SetBodyScale(Vec3 scale) {
    MyTFBody->SetLocalScale(scale);
}

void Player::CheckTransform() {
    if (TransformRobotAni && TransformRobotAni->Owner().IsActive() && Data::self->curPlayerI == kPartByPartId) {
        TransformRobotAni->UpdateLogic();
    }
    if (IsCarForm()) {
        // A car turns by itself once its cooldown is full. The dragon is left out: it turns by the
        // button or, on trial, by UpdateTrialCountdown.
        if (curTransformCD >= MaxTransformCD && Data::self->curPlayerI != kDragonId && CanBecomeRobot()) {
            SetTransformRobot(true);
        }
    } else if (BePlayerTransform && curStateType == StateEnum::Move && !beMoveIng) {
        // Only time spent standing still in the Move state counts toward the special pose.
        curSpecialPoseDelayTM += Tool::deltaTime;
        if (curSpecialPoseDelayTM >= static_cast<float>(MaxSpecialPoseDelayTM)) {
            SetState(StateEnum::SpecialPose);
        }
    }
}

// Shared by the two automatic ways, the cooldown and the trial countdown. The button has its own
// checks in TransfromDragonGod.
bool Player::CanBecomeRobot() const {
    return !IsBusy() && !isMerging && CanEnter(StateEnum::Transform) && !AwaitsMergeLesson();
}

bool Player::AwaitsMergeLesson() const {
    // The racer's lesson asks for the merge, so until it comes the racer stays a car.
    constexpr int kMergeLessonChapter = 2;
    const Data& data = *Data::self;
    const bool isCancelled = InitSet::self && InitSet::self->beCancleTeach;
    // The chapter index starts at 0, so index 1 gives 1 + 1 = 2 and matches the lesson's chapter.
    // Endless mode, cancelled teaching or the opening scene each lift the wait.
    return id == kRacerId && !data.endlessMode && data.selectChapterI + 1 == kMergeLessonChapter && !isCancelled &&
           !CameraMgr::self->isSceneStart && TeachMgr::CheckTeach(TeachEnum::迅铠合体机甲, kMergeLessonChapter);
}

void Player::UpdateTrialCountdown() {
    if (!IsShiYong || id != kDragonId || !IsCarForm() || !tryRobotTM) {
        return;
    }
    *tryRobotTM -= Tool::deltaTime;
    // It waits for the drive-in, whose end alone frees the camera.
    if (*tryRobotTM < 0 && CanBecomeRobot()) {
        // Emptied before the change, so that it fires once. If the car cannot turn yet, the
        // countdown stays below 0 and is tried again on each call.
        tryRobotTM.reset();
        SetTransformRobot(true);
    }
}

void Player::CheckCarKey() {
    if (Input::KeyPressed(Key::Digit9) && BeTransformRobot && !isDead && !IsDisControl &&
        CanEnter(StateEnum::TransformCar)) {
        SetTransformCar(true);
    }
}

void Player::SetTryAudioClip() {
    if (Data::self->curPlayerI != kDragonId) {
        return;
    }
    PlaySound(SoundEffectMgr::self->E_T5_Try);
    // By then the car has given way to the robot.
    AfterEvenIfHidden(kTrialPunchDelay, [] { PlaySound(SoundEffectMgr::self->E_T5_Hand); });
    // Both delays count from this call, so the kick sounds 2.5 - 1.4 = 1.1 seconds after the
    // punch.
    AfterEvenIfHidden(kTrialKickDelay, [] { PlaySound(SoundEffectMgr::self->E_T5_Foot); });
}

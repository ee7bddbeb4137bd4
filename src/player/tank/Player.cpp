// The tank's life: its set-up, its entrance into a level and its frame.

#include "player/tank/Player.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/BiontHp.h"
#include "player/plane/FollowC.h"
#include "player/tank/CarTransformRobotAni.h"
#include "player/tank/Joystick.h"
#include "player/tank/PlayerSkillData.h"
#include "player/tank/SetGunTFRotate.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "world/camera/CameraMgr.h"

// Sets the tank up, brings it into a level and runs its frame. OnCreate gathers the parts and
// measures the body once; Start then resets the fight's state, settles the hit points and picks
// the entrance. A drive-in takes the controls away until EndComeinAni gives them back, and the
// opening talk leads to StartGame, which raises the chapter's GameStart. From then on Update works
// in a fixed order: body centre, keys, state, timers, movement, aim.
static_assert(Player::kDragonId == Data::DragonID && Player::kRacerId == Data::XunKaiSaiCheID);

namespace {

constexpr int kMoveLessonChapter = 0;
constexpr int kTrialOfferChapter = 1;

}  // namespace

// Defaulted here because the header only declares SkillData: building or destroying skillPreData
// needs the whole type, which PlayerSkillData.h brings in.
Player::Player() = default;
Player::~Player() = default;

void Player::OnCreate() {
    self = this;
    thisRigidbody = Get<Rigidbody>();
    GetAnimator();
    carTolk = Owner().GetInChildren<CarTolk>();
    // The scale must be set before MeasureBody, which multiplies the collider's sizes by it.
    if (IsCarForm()) {
        SetBodyScale(initScale_Car);
    }
    MeasureBody();
    // SetGunRotation puts the second gun back to this turn whenever the robot is not aiming.
    if (Gun2TF) {
        initGun2Quate = Gun2TF->LocalRotation();
    }
    if (TransformRobotAni) {
        TransformRobotAni->Owner().Hide();
    }
    if (!GunTFRotate) {
        GunTFRotate = GunTF->GetInParents<SetGunTFRotate>();
    }
}

// Needs a capsule collider. At a z scale of 2, an upright capsule of radius 0.5 gives bodyRadius 1
// and myTFWidth 2; a lying one of height 3 gives 3 for both, half its length. CheckFrontEnemy and
// CheckCanMove use myTFWidth as the reach from the centre.
void Player::MeasureBody() {
    const CapsuleCollider& capsule = *GetCapsuleCollider();
    const Vec3 scale = Owner().LocalScale();
    if (capsule.direction == CapsuleCollider::Direction::Y) {
        bodyRadius = capsule.radius * scale.z;
        MyTFHeigh = capsule.height;
        myTFWidth = 2 * bodyRadius;
    } else {
        bodyRadius = capsule.height * scale.z / 2;
        MyTFHeigh = 2 * capsule.radius;
        myTFWidth = bodyRadius;
    }
    // RefreshBodyCenter only adds this offset to the position, so it does not turn with the tank.
    capsuleColliderCenterV3 = capsule.center * scale.x;
    RefreshBodyCenter();
}

void Player::RefreshBodyCenter() {
    bodyCenterV3 = Owner().Position() + capsuleColliderCenterV3;
}

void Player::OnEnable() {
    // A tank hidden in the middle of a transformation would otherwise come back with
    // IsTransforming still true.
    BeTransformRobotAni = false;
    BeTransformCarAni = false;
    isMerging = false;
    isCanPlayHurtAC = true;  // its wait does not survive hiding
    // On the first showing Start takes the bar itself; this is for later showings, after OnDisable
    // gave the bar up.
    if (hasStarted) {
        TakeHpBar();
    }
}

void Player::Start() {
    hasStarted = true;
    TakeHpBar();
    isShowGameStart = false;
    isCanShowDialogue = false;
    SetInit();
    // Must follow SetInit, which fills curHp from the save and would overwrite the value from the
    // other form.
    if (handedOverHp > 0) {
        curHp = handedOverHp;
    }
    SetShowTank(!IsShiYong);
    Data::self->SetEnemyTarget();
}

void Player::OnDisable() {
    GiveUpHpBar();
}

void Player::SetInit() {
    IsDisControl = false;
    isDead = false;
    isReversalY = IsMergedMech();
    SetState(StateEnum::Move);
    // Without this the first frame's curMoveV3 would include the jump to the starting place.
    lastPositonV3 = Owner().Position();
    SetInitAttribute();
    CurStayTm = 0;
    SetHpInit();
    GunTF->Show();
    if (carTolk) {
        carTolk->Owner().Show();
    }
    Switch(MySpecialAttack.SpecialAttackTF, false);
    ShowAttackEffects(false);
}

void Player::SetInitAttribute() {
    TakeLevel();

    // A saved value of 0 counts as none: with maxHp 200 and a share of 0.5 the tank starts with
    // 100. On trial it starts full, whatever is saved.
    const int savedHp = Data::self->SaveOf(RoleType::T_Tank, id).Hp;
    if (IsShiYong) {
        curHp = maxHp;
    } else {
        curHp = savedHp > 0 ? savedHp : ToInt(static_cast<float>(maxHp) * temporaryHpMutiple);
    }
}

void Player::TakeLevel() {
    const Data::PlayerProperty& property = Data::self->PlayerPropertys[id];
    curLevel = GameDataSave::GetLevel(RoleType::T_Tank, id);
    maxHp = property.HpAt(curLevel);
    curAttack = property.DamageAt(curLevel);
}

void Player::TakeHpBar() {
    if (!Data::self->isDirectStart) {
        MyHPTF = Data::self->uiPool->SetSpawn(Data::self->BiontHpObj, bodyCenterV3);
        SetHpInit();
    }
}

// A hidden bar is free for any other actor to take, so the tank forgets it and asks for another when it is back.
void Player::GiveUpHpBar() {
    // The pool may have given the bar to another actor by now, and that actor's bar must stay on
    // show.
    if (MyHPTF && MyHPTF->Get<BiontHp>()->WorldBiontTF == &Owner()) {
        MyHPTF->Hide();
    }
    MyHPTF = nullptr;
}

void Player::SetHpInit() {
    if (MyHPTF) {
        MyHPTF->Get<BiontHp>()->setFatherTF(*this, BiontHpAddHeigh + MyTFHeigh, HpWarningNum);
    }
}

void Player::SetHpBarScale(float scale) {
    if (MyHPTF) {
        MyHPTF->SetLocalScale(scale);
    }
}

void Player::SetShowTank(bool isKaiChe) {
    if (BeTransformRobot) {
        return;
    }
    // The dragon and the racer drive in even on trial or when swapped in during a run; other roles
    // then take the PaQi state instead.
    if ((isKaiChe && !beChangeRoleInGameRun) || id == kDragonId || id == kRacerId) {
        SetShowTankCome();
    } else {
        SetState(StateEnum::PaQi);
    }
}

// EndComeinAni undoes each of these settings, so a change here needs its counterpart there. Only
// the body is set back to comePosZ; the object stays where it is, and so do positions measured
// from it.
void Player::SetShowTankCome() {
    isShowTank = true;
    IsDisControl = true;
    Tool::SetLocalPositionZ(*MyTFBody, comePosZ);
    Data::self->isNonShowHpTF = true;
    Switch(shadowTF, false);
    CameraMgr::self->isCanMove = false;
    SetState(StateEnum::ShowTankCome);
}

void Player::EndComeinAni() {
    SetState(StateEnum::Move);
    CameraMgr::self->isCanMove = true;
    MyTFBody->SetLocalPosition(kZero);
    Data::self->isNonShowHpTF = false;
    Switch(shadowTF, true);
    isShowTank = false;
    if (!FollowC::self) {
        Data::self->SetEnemyTarget();
    }
    IsDisControl = false;
    if (Data::self->endlessMode) {
        EndLessModeMgr::Instance->SetPlayerComeIn();
    }
}

// Takes two raisings of isCanShowDialogue. The first shows the line and lowers the flag, so calls
// return at once until it is raised again; the second starts the game, and isShowGameStart bars
// another start.
void Player::UpdateOpeningTalk() {
    if (!isCanShowDialogue) {
        return;
    }
    if (!isShowDialogueOver) {
        ChapterMgr::self->ShowDialogue(RoleType::T_Tank, bodyCenterV3 + DialogueDis);
        isCanShowDialogue = false;
        isShowDialogueOver = true;
    } else if (!isShowGameStart) {
        StartGame();
    }
}

void Player::StartGame() {
    if (CameraMgr::self->isSceneStart) {
        Switch(CameraMgr::self->gamePanel, true);
    } else {
        SetTeach();
    }
    ChapterMgr::self->GameStart = true;
    isShowGameStart = true;
    IsDisControl = false;
    Data::self->beBtnDisable = false;
    if (IsCarForm() && !AwaitsMergeLesson()) {
        SetTransformRobot(true);
    }
}

void Player::SetTeach() {
    const Ref<GamePanel> hud = GamePanel::self;
    if (Data::self->endlessMode || !hud) {
        return;
    }
    const int chapter = Data::self->selectChapterI;
    // OpenPanel comes last because it acts as well as answers. If it answers false, chapter 0
    // fails the next test too, and the task animation plays.
    if (chapter == kMoveLessonChapter && !beChangeRoleInGameRun &&
        PanelTeach::OpenPanel(TeachEnum::Teach_Move, hud->joystick->Owner(), chapter)) {
        return;
    }
    if (chapter == kTrialOfferChapter && id != kRacerId && !GameDataSave::BeHas(RoleType::T_Tank, kRacerId)) {
        PanelTryUseRole::OpenPanel(RoleType::T_Tank, kRacerId, false, false, {});
        return;
    }
    hud->setStartTaskAni();
}

void Player::StartEndlessModePosCalculation() {
    EndLessModeMgr::Instance->curPlayerDis = Owner().Position().z;
}

// Signed: from a start at z 12, standing at 30 gives 18, and standing at 10 gives -2.
float Player::GetPlayerMoveDis() const {
    return Owner().Position().z - EndLessModeMgr::Instance->curPlayerDis;
}

void Player::Update() {
    if (!CameraMgr::self->thisCamera->IsEnabled()) {
        return;
    }
    // This and the engine sound come before the return for beFlyModel, so they are still handled
    // while that is set.
    if (isOnPlane || Data::self->isAttackMode) {
        thisRigidbody->velocity = kZero;
    }
    StopIdleEngineSound();
    if (Data::self->beFlyModel) {
        return;
    }
    // Comes before the aiming and blocking checks, which measure from bodyCenterV3.
    RefreshBodyCenter();
    SetCheckKeyboard();
    WatchState();
    if (!IsRunning()) {
        return;  // the other form has taken over
    }
    UpdateTimers();
    // The difference has to be taken before lastPositonV3 is overwritten; UpdateGoRightHint reads
    // it below.
    curMoveV3 = Owner().Position() - lastPositonV3;
    lastPositonV3 = Owner().Position();
    if (Data::self->isAttackMode) {
        checkAttackSkyEnemy();
    } else {
        UpdateGoRightHint();
    }
    SetControlSpecialAttack();
    CheckTransform();
    SetAttackGunRotation();
    UpdateTrialCountdown();
    CheckCarKey();
}

void Player::StopIdleEngineSound() {
    const bool isIdle = Data::self->beBtnDisable || IsDisControl || !beMoveIng;
    // There is one loop source for all loop sounds, so a rush is left out here, or its sound would
    // be cut off.
    if (isIdle && moveAC && curStateType != StateEnum::Rushing && IsLoopSoundPlaying()) {
        StopLoopSound();
    }
}

void Player::UpdateTimers() {
    // The outer test fails once the time has run out, so the effect is switched off just once.
    if (curShieldBuffTime > 0) {
        curShieldBuffTime -= Tool::deltaTime;
        if (curShieldBuffTime <= 0) {
            Switch(shieldBuffEffectTF, false);
        }
    }
    if (curStateType == StateEnum::Stun) {
        curStunTime -= Tool::deltaTime;
        if (curStunTime <= 0) {
            EndStun();
        }
    }
}

void Player::UpdateGoRightHint() {
    if (!GamePanel::self || !ChapterMgr::self->GameStart) {
        return;
    }
    // Standing still and backing up both count as dawdling. With MaxStayTm 5 the hint shows once
    // five seconds have built up, and the first frame of forward movement hides it and starts the
    // count again.
    if (curMoveV3.z <= 0) {
        if (CurStayTm >= MaxStayTm) {
            GamePanel::self->showGoRightAni(true);
        }
        CurStayTm += Tool::deltaTime;
    } else if (CurStayTm != 0) {
        GamePanel::self->showGoRightAni(false);
        CurStayTm = 0;
    }
}

void Player::SetDriver(CarTolk::StateType state) {
    if (carTolk) {
        carTolk->SetStateType(state);
    }
}

void Player::Switch(const Ref<Object>& optionalPart, bool isOn) {
    if (optionalPart) {
        optionalPart->SetActive(isOn);
    }
}

void Player::PlaySound(const AudioClip& clip) {
    if (clip) {
        SoundEffectMgr::self->SetPlayEffectAC(clip);
    }
}

void Player::PlayAnySound(const List<AudioClip>& clips) {
    if (!clips.empty()) {
        PlaySound(Random::Pick(clips));
    }
}

void Player::PlayLoopSound(const AudioClip& clip) {
    if (clip) {
        SoundEffectMgr::self->SetPlayloopAC(clip);
    }
}

void Player::StopLoopSound() {
    SoundEffectMgr::self->SetLoopAudioStop();
}

bool Player::IsLoopSoundPlaying() {
    return SoundEffectMgr::self->loopaudio->IsPlaying();
}

// In such a fight CheckCanMove lets the tank drive through ordinary enemies and stops it at the
// view's edge instead.
bool Player::IsInLockedFight() {
    return Data::self->isAttackMode && ChapterMgr::self->CurEnemyCreatType == EnemyCreatType::Lock;
}

bool Player::IsSkillLessonOpen() {
    // The panel's activity is asked first, so self is read only while a lesson is open.
    return PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == TeachEnum::Teach_Tank1_Skill;
}

/*
 * Holds the boss's life outside his single states: reset, entrance, damage, death and removal. The
 * fight has a ground phase and a sky phase, told apart by BeFlyInSky. Hits come in through
 * SetReceiveAttack, which ends the ground phase, makes him flinch or starts his death. The state
 * behaviours do the rest between those points and call back into SetDead, HideArmAndLeg,
 * SetShowEscapeEffect and DropEscapeCamera.
 */
#include "enemies/bosses/BossFly.h"

#include <algorithm>

#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/frame/BossFrame.h"
#include "enemies/bosses/frame/SkyBoss.h"
#include "enemies/zones/EnemyCreat.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "flow/story/PanelStoryDialog.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/Tool.h"
#include "framework/effects/AnimatorEvent.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/OptionalPart.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/Data.h"

REGISTER(BossFly, ObjectBase,
         FIELDS(BossCamera, shootTargetPoint, HurtAniDelayTime, SkyGasAniObj, SkyGasAniPos, GasAniLoops, MoveToSkyOnHp,
                bossEscapeCamera, GasAudioClip, ArmTFs, LegTFs, WheelTFs, faceRenderer, FaceTextures, gasEvent,
                DeadReadyLoops, DeadMoveDistance, DeadMoveTime, EscapeEffectTF, EscapeEffectAni, AttackBackThrowAni,
                tryPlanePercent, trySkillPercent, attacks),
         STATE(curChapterBossHpOfOne, BeFlyInSky, hurtDelayTime, BeCanControl, beProvacation, isUseRobotPlane,
               IsTeachSkill, bossEscapeCameraAni),
         CALLS(SetBossFlyInSky, HideArmAndLeg, SetShowEscapeEffect));

namespace {

using State = ObjectBase::StateEnum;
using PlaneState = FollowC::StateEnum;

constexpr float kSkyComeDelay = 2;
constexpr int kTrialPlane = 5;
constexpr int kSkillLessonChapter = 2;
constexpr int kRobotPlane = 4;
constexpr float kDeadTumbleSeconds = 0.2f;
constexpr float kDeadSettleSeconds = 1;
constexpr float kDeadBelowMiddle = 8;
constexpr float kDeadShrink = 0.1f;

}  // namespace

// The hp that one layer of the bar stands for, from the chapter's first boss entry; 0 if the
// chapter configures none.
int FirstBossLayerSize() {
    const ChapterContrl& chapter = ChapterMgr::self->chaptersCtrl[Data::self->selectChapterI];
    return chapter.BossHpConfigues.empty() ? 0 : chapter.BossHpConfigues[0].BossHpOfOne;
}

void SetPartnerStandBy(bool isStandBy) {
    if (FollowC::self) {
        FollowC::self->isStandBy = isStandBy;
    }
}

void BossFly::OnInit() {
    BeFlyInSky = false;
    if (myRigidbody) {
        myRigidbody->useGravity = true;
    }
    // Lifted on the ground when the opening taunt ends, so hits during his entrance do nothing.
    BeInvincible = true;
    curChapterBossHpOfOne = FirstBossLayerSize();
    BossFrame::CheckLayerCount(curHp, curChapterBossHpOfOne);
    HideArmAndLeg(true);
    // SetDead leaves the object tumbled and shrunk, so a boss that is used again needs his
    // rotation and scale put back.
    Owner().SetEulerAngles(Vec3(0, 180, 0));
    Owner().SetLocalScale(Vec3(1));
    BeCanControl = false;
    isUseRobotPlane = false;
    IsTeachSkill = false;
    DropEscapeCamera();
    beProvacation = false;
    if (SkyGasAniObj) {
        SkyGasAniObj->Hide();
    }
    // SkyGasBossFly reads a null effect as "gas not started yet"; a leftover one would keep the
    // gas from starting.
    skyGasEffect = nullptr;
    BossFrame::ShowBar(*this, curChapterBossHpOfOne, ChapterBossEnum::Boss_垃圾大王);
    if (AttackBackThrowAni) {
        AttackBackThrowAni->Hide();
    }
    myTFWidth = 5;
    curAttackI = 0;
    curHappyI = 0;
    curStartI = 0;
}

// Clearing the reference matters as much as hiding: HoldEscapeCamera spawns a camera only while
// none is held, and EscapeBossFly runs only while one is. A second call does nothing.
void BossFly::DropEscapeCamera() {
    if (bossEscapeCameraAni) {
        bossEscapeCameraAni->Owner().Hide();
        bossEscapeCameraAni = nullptr;
    }
}

// False opens the ground fight at once through the Move state. True shows him in robot shape,
// holds him for kSkyComeDelay seconds and then flies him in, with BeCanControl off until the wait
// is over.
void BossFly::SetBossFlyInSky(bool beInSky) {
    if (!beInSky) {
        // Counted on the ground branch alone; OnDispose carries this count over into the sky
        // phase.
        Data::self->curAttackBossNum += 1;
        if (!Data::self->curGroundEnemyBionts.Contains(this)) {
            Data::self->curGroundEnemyBionts.Add(this);
        }
        BeFlyInSky = false;
        SetState(State::Move);
        BeCanControl = true;
        return;
    }
    BeCanControl = false;
    BeFlyInSky = true;
    HideArmAndLeg(false);
    SkyBoss::HoldForComing(*this);
    Tool::SetCoroutine(
        *this,
        [this] {
            BeCanControl = true;
            SkyBoss::FlyIn(*this);
        },
        kSkyComeDelay);
}

// The order of the checks decides the outcome. On the ground, falling below MoveToSkyOnHp returns
// before the death check, so with a threshold above 0 even a hit that empties his hp sends him to
// the sky instead of killing him. With maxHp 1000 and a threshold of 0.4, a hit that leaves 390
// gives 0.39 and ends the phase, while exactly 400 does not.
void BossFly::SetReceiveAttack(int attack, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/, float /*debuffTm*/,
                               bool /*isSetDeadLine*/) {
    if (isDead || BeInvincible || curStateType == State::Provocation) {
        return;
    }
    UpdateHpNum(-attack);
    BossFrame::ShowBar(*this, curChapterBossHpOfOne, ChapterBossEnum::Boss_垃圾大王);
    const float share = maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0;
    if (share < MoveToSkyOnHp && !BeFlyInSky) {
        EndGround();
        return;
    }
    SkyBoss::FlinchOnHit(*this, hurtDelayTime, HurtAniDelayTime);
    if (curHp <= 0) {
        StartDeath();
    }
    if (BeFlyInSky) {
        SetTeach();
    }
}

// beProvacation has to be set before the state changes: ProvocationBossFly reads it on entry to
// tell this taunt from the opening one. From here on SetReceiveAttack ignores hits, both by the
// invincibility and by the Provocation state.
void BossFly::EndGround() {
    Data::self->beBtnDisable = true;
    PanelStoryDialog::OpenPanel(Data::self->selectChapterI, DialogPath::Path_WqProvocation);
    beProvacation = true;
    BeInvincible = true;
    // Tank 5's merge and the trials take the partner away; the ground fight goes on without one.
    if (FollowC::self) {
        FollowC::self->isStandBy = true;
        FollowC::self->existShootBiont = nullptr;
        FollowC::self->SetState(PlaneState::Stand);
    }
    SetState(State::Provocation);
}

// Only begins the dying. The DeadReady clips play while he settles into view, and their last one
// calls SetDead.
void BossFly::StartDeath() {
    SkyBoss::StopFight(*this);
    SetState(State::DeadReady);
    AdjustDeadPos();
}

// Two offers for the lesson chapter, each made once per life by its own flag. With tryPlanePercent
// 0.6 and maxHp 1000, the first sky hit that leaves 600 or less opens the plane trial, unless the
// partner is already kRobotPlane.
void BossFly::SetTeach() {
    if (Data::self->isDirectStart || Data::self->endlessMode || Data::self->selectChapterI != kSkillLessonChapter ||
        maxHp <= 0) {
        return;
    }
    const float share = static_cast<float>(curHp) / static_cast<float>(maxHp);
    if (Data::self->curFollowCI != kRobotPlane && share <= tryPlanePercent && !isUseRobotPlane) {
        PanelTryUseRole::OpenPanel(RoleType::T_Plane, kTrialPlane, false, false, nullptr);
        isUseRobotPlane = true;
    }
    if (share <= trySkillPercent && !IsTeachSkill) {
        PanelTeach::OpenPanel(TeachEnum::Teach_FlyModelSkill, GamePanel::self->playerSkillBtn[GamePanel::kFlySkill],
                              Data::self->selectChapterI);
        IsTeachSkill = true;
    }
}

// Limbs and wheels are opposites: true gives the car he arrives as, false the robot.
void BossFly::HideArmAndLeg(bool behide) {
    SetActiveIfAny(ArmTFs, !behide);
    SetActiveIfAny(LegTFs, !behide);
    SetActiveIfAny(WheelTFs, behide);
}

void BossFly::SetShowEscapeEffect(bool beShow) {
    if (FlyShootModel::self && FlyShootModel::self->BrackGroundCamera) {
        FlyShootModel::self->BrackGroundCamera->SetActive(beShow);
    }
    if (!EscapeEffectTF) {
        return;
    }
    // Spawned only while the holder has no children. Later calls find the effect there and just
    // switch its holder on and off.
    if (beShow && EscapeEffectTF->Children().empty() && EscapeEffectAni) {
        const Ref<Object> effect =
            Data::self->objectPool->SetSpawn(EscapeEffectAni, EscapeEffectTF->Position(), kNoRotation);
        effect->SetParent(EscapeEffectTF);
        effect->Show();
    }
    EscapeEffectTF->SetActive(beShow);
}

void BossFly::PathControl(StateEnum state, int index) {
    SkyBoss::TakePathPoint(*this, state, index);
}

// Slides him within a second to where his capsule's centre is kDeadBelowMiddle under the middle of
// the view, keeping x and z. With the view from 0 to 20 and the capsule's centre at 3, y becomes 0
// + 10 - 3 - 8 = -1.
void BossFly::AdjustDeadPos() {
    const ViewCorners corners = Tool::GetCorners(Camera::Main(), distanceCamera);
    const float top = corners[0].y;
    const float bottom = corners[2].y;
    const float y = bottom + (top - bottom) * 0.5f - capsuleColliderCenterV3.y - kDeadBelowMiddle;
    const Vec3 from = Owner().Position();
    Tween::Move(Owner(), Vec3(from.x, y, from.z), kDeadSettleSeconds);
}

void BossFly::SetDead() {
    // The drones end a boss with this call too, without the hit that marks it dead; the other fliers' deaths must not
    // come back to it.
    isDead = true;
    SetState(State::Dead);
    // The settling move of AdjustDeadPos may still be running and would pull against the tweens
    // started below.
    Tween::KillAll(Owner());
    Tween::Scale(Owner(), kDeadShrink, DeadMoveTime);
    // Loops without end; the KillAll in OnDispose stops it.
    Tween::Rotate(Owner(), Vec3(360, 0, 0), kDeadTumbleSeconds).SetLoops(-1, LoopType::Restart);
    // The end of this move is what hides him, so DeadMoveTime is also how long the dying boss
    // stays in sight.
    Tween::Move(Owner(), Owner().Position() + DeadMoveDistance, DeadMoveTime).OnComplete([self = Ref<Object>(Owner())] {
        self->Hide();
    });
    SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
    CheckAllEnemyDead();
}

void BossFly::CheckAllEnemyDead() {
    // A dying flier leaves the list, so walk a copy.
    for (const Ref<Biont>& biont : Data::self->curSkyEnemyBionts.Copy()) {
        if (!biont || biont->isDead || biont->BeTrackered) {
            continue;
        }
        // Bionts in the list that are not an ObjectBase stay alive.
        if (const Ref<ObjectBase> flier = biont->Owner().Get<ObjectBase>()) {
            flier->SetDead();
        }
    }
}

Vec3 BossFly::GetDamagePosition(Vec3 hitPoint) {
    return SkyBoss::HitEffectPosition(*this, hitPoint);
}

bool BossFly::GetIsCanUpdate() {
    return SkyBoss::IsPlayingAttack(*this);
}

// States without a face of their own share face 0.
int BossFly::FaceIndex(StateEnum state) {
    switch (state) {
        case State::Hurt:
            return 4;
        case State::Dead:
        case State::DeadReady:
            return 7;
        case State::Provocation:
            return 6;
        case State::LandGas:
            return 2;
        case State::SkyIdle:
            return 5;
        case State::SkyGas:
            return 3;
        case State::Attack:
            return 1;
        default:
            return 0;
    }
}

void BossFly::SetFace() {
    const int index = FaceIndex(curStateType);
    // With fewer textures than the index needs, the previous face stays on.
    if (faceRenderer && index < FaceTextures.Count()) {
        faceRenderer->OwnMaterial().SetMainTexture(FaceTextures[index]);
    }
}

void BossFly::SubSetAnim() {
    SetFace();
}

// Runs down the timer that SetReceiveAttack hands to FlinchOnHit. It stands still while
// BeCanControl is off, as during the wait before the flight.
void BossFly::UpdateLogic() {
    if (BeCanControl) {
        hurtDelayTime -= Tool::deltaTime;
    }
}

void BossFly::OnDispose() {
    BeFlyInSky = false;
    Data& data = *Data::self;
    // Taken off first and given back below if he is still on the ground list: a count of 1 goes to
    // 0 and back to 1 as he leaves the ground. The next disposal no longer finds him listed, so
    // the count stays at 0.
    data.curAttackBossNum -= 1;
    // After the escape from the ground the zone still waits for this boss: it is counted until the sky phase ends.
    if (data.curGroundEnemyBionts.Contains(this)) {
        data.curAttackBossNum += 1;
        data.curGroundEnemyBionts.Remove(this);
    }
    if (parentCreate) {
        parentCreate->RemoveBiontCreated(this);
    }
    Tween::KillAll(Owner());
    data.curSkyEnemyBionts.Remove(this);
    SkyBoss::PutAttacksAway(attacks, myAnimator.Pointer());
}

/*
 * Plays the boss state by state: each behaviour serves one state and passes control on through
 * SetState. On the ground, Move, Transform and the first Provocation lead to Idle; the second
 * Provocation leads through LandGas, LandSky, SkyIdle and SkyGas to Escape. In the sky, a laugh
 * leads to the wind-up, the attacks and back to SkyMove, until DeadReady ends in SetDead. The
 * states share the boss's fields, such as beProvacation, skyGasEffect, bossEscapeCameraAni and the
 * variant numbers, which must be set before the state that reads them is entered.
 */
#include "enemies/base/ActorBehaviour.h"
#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/BossFly.h"
#include "enemies/bosses/frame/BossFrame.h"
#include "enemies/bosses/frame/SkyBoss.h"
#include "enemies/bosses/frame/SkyBossAttack.h"
#include "enemies/fly/MovePathControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "flow/story/PanelStoryDialog.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/Tool.h"
#include "framework/effects/AnimatorEvent.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

namespace {

using State = ObjectBase::StateEnum;
using PlaneState = FollowC::StateEnum;

// A share of the clip: the gas is heard once 60% of the first pass has played.
constexpr float kGasSoundAt = 0.6f;
// He stops flying at 80% of the escape shot, while the camera plays on to its end.
constexpr float kEscapeFlightEnd = 0.8f;
constexpr float kEscapeSpeed = 30;

void PlayClip(const AudioClip& clip) {
    SoundEffectMgr::self->SetPlayEffectAC(clip);
}

}  // namespace

// Steering, shooting and state change together, so the plane is never left with only some of them.
// Stand-by is lifted in both cases; without a partner nothing happens.
void BossFly::SetPartnerFighting(bool isFighting) {
    if (!FollowC::self) {
        return;
    }
    FollowC& plane = *FollowC::self;
    plane.isStandBy = false;
    plane.BeControlMove = isFighting;
    plane.SetCanShoot(isFighting);
    plane.SetState(isFighting ? PlaneState::FlyShoot_Attack : PlaneState::FlyShoot_Idle);
}

/// Drives in as a car until it stands half a view before the tank, and closes the arena there.
class MoveBossFly : public ActorState<BossFly, State::Move> {
public:
    float MoveSpeed = 8;
    float bossEndPosOfView = 0.5f;

private:
    void Enter() override {
        if (target->BossCamera) {
            target->BossCamera->Show();
        }
        // Let go in two steps: the player is released when the drive ends, the partner and the
        // buttons only after the opening taunt.
        BossFrame::TakeControl("玩家失控_MoveBossFly");
        BossFrame::HoldPartnerAndButtons();
        Data::self->BeBossComeCamera = true;
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        const float viewWidth = CameraMgr::self->TheCameraZArea;
        const float ahead = Body().Position().z - Player::self->Owner().Position().z;
        // The distance is taken along z from the tank, so it follows a tank that moves. With a
        // view 30 wide and bossEndPosOfView 0.5, he drives until he is 15 ahead.
        if (ahead > bossEndPosOfView * viewWidth) {
            Body().MoveBy(Body().Forward() * (MoveSpeed * Tool::deltaTime));
            return;
        }
        if (target->BossCamera) {
            target->BossCamera->Hide();
        }
        Data::self->BeBossComeCamera = false;
        BossFrame::ReleasePlayer();
        BossFrame::CloseArena(Body().Position(), kArenaBeyondBoss);
        target->SetState(State::Transform);
    }

    static constexpr float kArenaBeyondBoss = 15;
};

// Ends in Provocation with beProvacation still false from OnInit, which makes that taunt the
// opening one.
class TransformBossFly : public ActorState<BossFly, State::Transform> {
public:
    AudioClip transformAC;

private:
    void Enter() override {
        PlayClip(transformAC);
        target->HideArmAndLeg(false);
    }

    void Act(const AnimatorStateInfo& state) override { GoOnAtEnd(state, State::Provocation); }
};

/// The first taunt opens the fight; the one that its wounds bring on ends the ground phase.
class ProvocationBossFly : public ActorState<BossFly, State::Provocation> {
public:
    AudioClip provocationAC;

private:
    static constexpr float kSoundAt = 0.1f;

    void Enter() override {
        // Copied because Act clears the boss's flag once the sound starts, well before the clip
        // ends and the branch below is chosen.
        isGroundEnd = target->beProvacation;
        isSoundPlayed = false;
    }

    void Act(const AnimatorStateInfo& state) override {
        // Only the taunt that ends the ground phase has this sound. Act runs again and again past
        // kSoundAt, so the flag keeps it to one play.
        if (isGroundEnd && !isSoundPlayed && state.normalizedTime >= kSoundAt) {
            isSoundPlayed = true;
            target->beProvacation = false;
            PlayClip(provocationAC);
        }
        if (!state.HasEnded()) {
            return;
        }
        if (isGroundEnd) {
            // He stays invincible from here through the climb, and the player loses control until
            // the sky phase is set up.
            Data::self->beBtnDisable = true;
            target->BeInvincible = true;
            BossFrame::TakeControl("玩家失控_ProvocationBossFly");
            target->SetState(State::LandGas);
        } else {
            // The opening taunt is over: the partner and the buttons held since Move come back,
            // and he can be hurt from now on.
            BossFrame::ReleasePartnerAndButtons();
            target->BeInvincible = false;
            target->SetState(State::Idle);
        }
    }

    bool isGroundEnd = false;
    bool isSoundPlayed = false;
};

// One hurt state serves both phases; BeFlyInSky decides whether he goes back to his round or to
// standing on the ground.
class HurtBossFly : public ActorState<BossFly, State::Hurt> {
    void Act(const AnimatorStateInfo& state) override {
        GoOnAtEnd(state, target->BeFlyInSky ? State::SkyMove : State::Idle);
    }
};

class LandGasBossFly : public ActorState<BossFly, State::LandGas> {
public:
    AudioClip toSkyAC;

private:
    void Enter() override {
        if (target->gasEvent) {
            target->gasEvent->SetInit();
        }
        isSoundPlayed = false;
    }

    void Act(const AnimatorStateInfo& state) override {
        if (target->gasEvent) {
            target->gasEvent->UpdateAnima(state);
        }
        if (!isSoundPlayed && state.normalizedTime >= kGasSoundAt) {
            isSoundPlayed = true;
            PlayClip(target->GasAudioClip);
        }
        if (state.HasEnded()) {
            PlayClip(toSkyAC);
            target->SetState(State::LandSky);
            // LandSky lifts him by moving the body directly; with gravity left on, the rigidbody
            // would pull against the climb. OnInit turns it on again.
            if (target->myRigidbody) {
                target->myRigidbody->useGravity = false;
            }
            BossFrame::TakeControl("玩家失控_LandGasBossFly");
        }
    }

    bool isSoundPlayed = false;
};

/// Rises for a while, and then waits at the far edge of the sky while the plane takes off.
class LandSkyBossFly : public ActorState<BossFly, State::LandSky> {
public:
    float moveToSkyTime = 2;
    Vec3 moveToSkySpeedV3{0, 6, 0};

private:
    void Enter() override { endTime = Tool::time + moveToSkyTime; }

    void Act(const AnimatorStateInfo& /*state*/) override {
        // The speed is turned by his own rotation. With the default values he climbs 6 units a
        // second for 2 seconds, 12 in all.
        if (Tool::time < endTime) {
            Body().MoveBy(Body().Rotation() * (moveToSkySpeedV3 * Tool::deltaTime));
            return;
        }
        // The fly mode is started from here only if no story dialog opens.
        if (!PanelStoryDialog::OpenPanel(Data::self->selectChapterI, DialogPath::Path_FlySky)) {
            ChapterMgr::self->ShowFlyShootModel();
        }
        SetPartnerStandBy(false);
        target->SetState(State::SkyIdle);
        PlaceInSky();
        if (!Data::self->isDirectStart) {
            GamePanel::self->showBossHp(0, target->curChapterBossHpOfOne, target->maxHp,
                                        ChapterBossEnum::Boss_垃圾大王);
        }
    }

    // Puts him at the far end of the fly camera's area, two capsule radii inside its edge, with
    // his origin half a capsule height under the middle. With limits at 0, a height of 20, a depth
    // of 40 and a capsule 6 high with radius 2, that is y = 0 + 10 - 3 = 7 and z = 0 + 40 - 4 =
    // 36. A missing capsule counts as size 0.
    void PlaceInSky() {
        const FlyShootModel& mode = *FlyShootModel::self;
        const Ref<CapsuleCollider>& capsule = target->thisCapsuleCollider;
        const float height = capsule ? capsule->height : 0;
        const float radius = capsule ? capsule->radius : 0;
        const float x = mode.targetPos ? mode.targetPos->Position().x : Body().Position().x;
        Body().SetPosition(Vec3(x, mode.cameraLimitY + mode.cameraYArea * 0.5f - height * 0.5f,
                                mode.cameraLimitZ + mode.cameraZArea - 2 * radius));
        Body().SetEulerAngles(kZero);
    }

    float endTime = 0;
};

// Polls the fly mode's flag, so he waits as long as the take-off lasts.
class SkyIdleBossFly : public ActorState<BossFly, State::SkyIdle> {
    void Act(const AnimatorStateInfo& /*state*/) override {
        if (FlyShootModel::self && FlyShootModel::self->BeInFlyShootModelOver) {
            target->SetState(State::SkyGas);
        }
    }
};

/// Three clips driven by "GasI": the gas starts, loops, and ends in the escape. Each clip has its own copy of this
/// behaviour, so the boss holds the gas effect.
class SkyGasBossFly : public ActorState<BossFly, State::SkyGas> {
    void Act(const AnimatorStateInfo& state) override {
        // A reference to the boss's field, not a copy: setting it to null below has to reach the
        // behaviour copies on the other clips.
        Ref<Object>& gasEffect = target->skyGasEffect;
        // A clip can report its end on several updates in a row; once the effect exists, the gas
        // is not started a second time.
        if (state.HasEnded("SkyGas_01") && !gasEffect) {
            StartGas();
        } else if (state.IsName("SkyGas_02") && state.normalizedTime >= target->GasAniLoops) {
            // normalizedTime grows by 1 with each pass, so GasAniLoops 3 lets the middle clip play
            // three times. The effect is cleared here, which also keeps this step from repeating.
            if (gasEffect) {
                animator->SetInteger("GasI", 2);
                gasEffect->Hide();
                gasEffect = nullptr;
            }
        } else if (state.HasEnded("SkyGas_03")) {
            // Back to 0, so that a later run begins with the first clip again.
            animator->SetInteger("GasI", 0);
            target->SetState(State::Escape);
            target->SetShowEscapeEffect(true);
            HoldEscapeCamera();
        }
    }

    void StartGas() {
        Body().SetEulerAngles(kZero);
        animator->SetInteger("GasI", 1);
        PlayClip(target->GasAudioClip);
        if (target->SkyGasAniObj) {
            const Vec3 place = target->SkyGasAniPos ? target->SkyGasAniPos->Position() : Body().Position();
            target->skyGasEffect = Data::self->objectPool->SetSpawn(target->SkyGasAniObj, place, kNoRotation);
            target->skyGasEffect->Show();
        }
    }

    // Holds at most one escape camera and starts it where the fly camera stands. What is kept is
    // its Animator, since EscapeBossFly times the whole flight by that clip.
    void HoldEscapeCamera() {
        if (target->bossEscapeCameraAni || !target->bossEscapeCamera || !FlyShootModel::self ||
            !FlyShootModel::self->thisCamera) {
            return;
        }
        const Vec3 place = FlyShootModel::self->thisCamera->Owner().Position();
        const Ref<Object> camera = Data::self->objectPool->SetSpawn(target->bossEscapeCamera, place, kNoRotation);
        camera->Show();
        target->bossEscapeCameraAni = camera->GetInChildren<Animator>(Hidden::Include);
    }
};

/// Flies off under the escape camera; at its end the plane flies in, or the steering lesson opens first.
class EscapeBossFly : public ActorState<BossFly, State::Escape> {
public:
    AudioClip escapeAC;

private:
    void Enter() override { PlayClip(escapeAC); }

    void Act(const AnimatorStateInfo& /*state*/) override {
        const Ref<Animator>& camera = target->bossEscapeCameraAni;
        // SkyGas enters Escape before it spawns the camera, so an update may find none yet; it
        // waits here instead of ending the escape.
        if (!camera || !camera->Owner().IsActive()) {
            return;
        }
        const AnimatorStateInfo shot = camera->CurrentState();
        // The shot's clip sets the length of the flight: a shot of 5 seconds moves him for 4,
        // which at kEscapeSpeed is 120 units.
        if (shot.normalizedTime < kEscapeFlightEnd) {
            Body().MoveBy(Body().Forward() * (kEscapeSpeed * Tool::deltaTime));
        }
        if (!shot.HasEnded()) {
            return;
        }
        if (!PanelTeach::OpenPanel(TeachEnum::Teach_FlyModelMove, nullptr, Data::self->selectChapterI)) {
            FlyShootModel::FlyPartnerIn();
        } else if (FlyShootModel::self && FlyShootModel::self->TeachCamera) {
            FlyShootModel::self->TeachCamera->Show();
        }
        target->SetShowEscapeEffect(false);
        Body().Hide();
        // With no camera held, a further Act returns at its first check, so this ending runs a
        // single time.
        target->DropEscapeCamera();
    }
};

// The sky

class FlyMoveInBossFly : public ActorState<BossFly, State::FlyMoveIn> {
    void Enter() override {
        if (target->movePathControl) {
            target->movePathControl->SetStop(false);
        }
    }

    // Asked on each update, as he comes into view at some point along the path and not at the end
    // of a clip.
    void Act(const AnimatorStateInfo& /*state*/) override { SkyBoss::BeginFightInView(*target); }
};

class AttackStartBossFly : public ActorState<BossFly, State::AttackStart> {
    void Enter() override {
        if (HasGas()) {
            target->gasEvent->SetInit();
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (HasGas()) {
            target->gasEvent->UpdateAnima(state);
        }
        if (state.HasEnded()) {
            // Start 0 plays attack 0, then attack 1, then goes back to the round. Any other start
            // plays attack 2, then AttackEnd. The number is set first because the Attack state
            // reads it.
            target->curAttackI = target->curStartI != 0 ? 2 : 0;
            target->SetState(State::Attack);
        }
    }

    // Only wind-up 1 lets out gas; the other variants leave the event alone.
    bool HasGas() const { return target->curStartI == 1 && target->gasEvent; }
};

/// Attack 0 leads on to attack 1, attack 1 back to the round, attack 2 to its end.
class AttackBossFly : public SkyBossAttack<BossFly> {
    void Then() override {
        switch (target->curAttackI) {
            case 0:
                // Enters the same state again with the next variant, so the number has to change
                // before SetState.
                target->curAttackI = 1;
                target->SetState(State::Attack);
                break;
            case 1:
                target->SetState(State::SkyMove);
                break;
            case 2:
                target->SetState(State::AttackEnd);
                break;
            default:
                break;
        }
    }

    void PutAway() override {
        if (target->AttackBackThrowAni) {
            target->AttackBackThrowAni->Hide();
        }
    }
};

class AttackEndBossFly : public ActorState<BossFly, State::AttackEnd> {
    void Act(const AnimatorStateInfo& state) override { GoOnAtEnd(state, State::SkyMove); }

    // Frees the path on leaving rather than at the clip's end, so he also moves on when another
    // state cuts the clip short.
    void Leave() override {
        if (target->movePathControl) {
            target->movePathControl->SetStop(false);
        }
    }
};

class HappyBossFly : public ActorState<BossFly, State::Happy> {
public:
    List<AudioClip> happyACs;

private:
    void Enter() override {
        // A variant without a clip in the list laughs silently.
        if (target->curHappyI >= 0 && target->curHappyI < happyACs.Count()) {
            PlayClip(happyACs[target->curHappyI]);
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (!state.HasEnded()) {
            return;
        }
        // The laugh's number picks the wind-up: laugh 1 gives start 1, and so attack 2. While
        // beTeachFlySkill is set he only laughs and flies on, except in a direct start.
        if (Data::self->isDirectStart || !GamePanel::self->beTeachFlySkill) {
            target->curStartI = target->curHappyI;
            target->SetState(State::AttackStart);
        } else {
            target->SetState(State::SkyMove);
        }
    }
};

/// The three clips of the dying boss, "DeadReady1" to "DeadReady3", driven by "DeadReadyI".
struct DeadReadySteps {
    bool isDeathCalled = false;

    // Moves DeadReadyI from 0 to 1 to 2 and back to 0, one step per clip. With DeadReadyLoops 2,
    // the middle clip plays twice before the last one begins.
    void Run(BossFly& boss, Animator& animator, const AnimatorStateInfo& state) {
        if (state.HasEnded("DeadReady1")) {
            animator.SetInteger("DeadReadyI", 1);
        } else if (state.IsName("DeadReady2") && state.normalizedTime >= static_cast<float>(boss.DeadReadyLoops)) {
            animator.SetInteger("DeadReadyI", 2);
            isDeathCalled = false;
        } else if (state.HasEnded("DeadReady3") && !isDeathCalled) {
            // The last clip can report its end on several updates; the flag lets only the first of
            // them call SetDead.
            isDeathCalled = true;
            animator.SetInteger("DeadReadyI", 0);
            boss.SetDead();
        }
    }
};

class DeadReadyBossFly : public ActorState<BossFly, State::DeadReady> {
    // Cleared on each entry, since a boss that is used again has to be able to die again.
    void Enter() override { steps.isDeathCalled = false; }

    void Act(const AnimatorStateInfo& state) override { steps.Run(*target, *animator, state); }

    DeadReadySteps steps;
};

/// The same steps, placed on the sub-states themselves, whatever the boss's state.
class Animator_BossFlyDeadReady : public StateBehaviour {
    void OnEnter(Animator& playing, const AnimatorStateInfo& state) override {
        // The boss is looked for on the parent of the animator's object. If none is found there,
        // OnUpdate does nothing.
        if (const Ref<Object> parent = playing.Owner().Parent()) {
            boss = parent->Get<BossFly>();
        }
        // This behaviour has a flag of its own, apart from the one in DeadReadyBossFly, so it has
        // to clear it itself before the last clip ends.
        if (state.IsName("DeadReady3")) {
            steps.isDeathCalled = false;
        }
    }

    void OnUpdate(Animator& playing, const AnimatorStateInfo& state) override {
        if (boss) {
            steps.Run(*boss, playing, state);
        }
    }

    Ref<BossFly> boss;
    DeadReadySteps steps;
};

// Only feeds the death event with the clip's progress; the fall, the tumble and the hiding come
// from the tweens that SetDead starts.
class DeadBossFly : public ActorState<BossFly, State::Dead> {
    void Enter() override {
        if (target->deadEvent) {
            target->deadEvent->SetInit();
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (target->deadEvent) {
            target->deadEvent->UpdateAnima(state);
        }
    }
};

REGISTER(MoveBossFly, StateBehaviour, FIELDS(MoveSpeed, bossEndPosOfView));
REGISTER(TransformBossFly, StateBehaviour, FIELDS(transformAC));
REGISTER(ProvocationBossFly, StateBehaviour, FIELDS(provocationAC));
REGISTER(HurtBossFly, StateBehaviour);
REGISTER(LandGasBossFly, StateBehaviour, FIELDS(toSkyAC));
REGISTER(LandSkyBossFly, StateBehaviour, FIELDS(moveToSkyTime, moveToSkySpeedV3));
REGISTER(SkyIdleBossFly, StateBehaviour);
REGISTER(SkyGasBossFly, StateBehaviour);
REGISTER(EscapeBossFly, StateBehaviour, FIELDS(escapeAC));
REGISTER(FlyMoveInBossFly, StateBehaviour);
REGISTER(AttackStartBossFly, StateBehaviour);
REGISTER(AttackBossFly, StateBehaviour);
REGISTER(AttackEndBossFly, StateBehaviour);
REGISTER(HappyBossFly, StateBehaviour, FIELDS(happyACs));
REGISTER(DeadReadyBossFly, StateBehaviour);
REGISTER(Animator_BossFlyDeadReady, StateBehaviour);
REGISTER(DeadBossFly, StateBehaviour);

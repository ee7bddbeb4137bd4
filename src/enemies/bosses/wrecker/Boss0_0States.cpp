/*
 * Takes the first machine from its arrival to the hand-over. Enter passes to Walk, whose arrival
 * ends the entrance, and the shared cycling states then run the fight. ShowRobotPre comes after
 * the death effects: it waits for the tantrum clip and a delay, spawns the big boss where the
 * machine stands and hides the machine.
 */
#include "enemies/bosses/frame/BossStates.h"
#include "enemies/bosses/wrecker/Boss0_0.h"
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "state/Data.h"

/// The rider shows off, and then drives on.
class EnterBoss0_0 : public PassingState<Boss0_0, Enemy::StateEnum::Enter, Enemy::StateEnum::Walk> {
public:
    AudioClip TuqoCome;

private:
    void Enter() override {
        target->TuqoAnimator->Play("Start");
        SoundEffectMgr::self->SetPlayEffectAC(TuqoCome);
    }
};

/// Drives up to the tank, and starts the fight.
class WalkBoss0_0 : public BossWalkIn<Boss0_0, Enemy::StateEnum::Walk> {
public:
    AudioClip BimoSpeak;  // the pilot's answer

private:
    void Enter() override {
        // This override replaces the base's Enter, so the walk-in's own preparation runs only
        // through this call.
        BossWalkIn::Enter();
        SoundEffectMgr::self->SetPlaySpeakAC(target->WalkAudioClip);
    }

    void Arrive() override {
        SoundEffectMgr::self->SetPlayEffectAC(BimoSpeak);
        target->EndEntrance();
    }
};

class IdleBoss0_0 : public CyclingBossIdle {};
class AttackBoss0_0 : public CyclingBossAttack {};

/// The rider throws a tantrum, and then the big boss takes over.
class ShowRobotPreBoss0_0 : public ActorState<Boss0_0, Enemy::StateEnum::ShowRobotPre> {
public:
    AudioClip TuqoAngry;
    float showBossDelay = 1;  // seconds after the clip's end
    Ref<Object> BigBoss;      // one that does not count itself

private:
    void Enter() override {
        target->TuqoAnimator->Play("Angry");
        SoundEffectMgr::self->SetPlayEffectAC(TuqoAngry);
        isSet = false;
    }

    void Act(const AnimatorStateInfo& state) override {
        // The boss stays in this state during the delay, and the clip still counts as ended.
        // Without isSet, each further frame would schedule another hand-over and spawn another big
        // boss.
        if (!isSet && state.HasEnded()) {
            isSet = true;
            Tool::SetCoroutine(
                *target, [boss = target, next = BigBoss] { HandOver(*boss, next); }, showBossDelay);
        }
    }

    static void HandOver(Boss0_0& boss, Ref<Object> next) {
        // The position is read while the old machine is still there, and SpawnInit runs before it
        // is hidden. With the default delay this comes 1 s after the clip's end.
        const Ref<Object> bigBoss = Data::self->objectPool->SetSpawn(next, boss.Owner().Position());
        if (const Ref<Enemy> enemy = bigBoss->Get<Enemy>()) {
            enemy->SpawnInit();
        }
        boss.Owner().Hide();
    }

    bool isSet = false;
};

REGISTER(EnterBoss0_0, StateBehaviour, FIELDS(TuqoCome));
REGISTER(WalkBoss0_0, StateBehaviour, FIELDS(bossEndPosOfView, BimoSpeak));
REGISTER(IdleBoss0_0, StateBehaviour);
REGISTER(AttackBoss0_0, StateBehaviour);
REGISTER(ShowRobotPreBoss0_0, StateBehaviour, FIELDS(TuqoAngry, showBossDelay, BigBoss));

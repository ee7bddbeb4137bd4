#pragma once

#include "enemies/bosses/frame/Boss.h"
#include "engine/audio/AudioClip.h"

class Animator;
class ThreePigMgr;

/// The pig king in his shoe-car, with a gun on the bonnet and three pigs on board.
///
/// After its provocation it goes round one cycle for good: the gun, then a run of special attack 1, then one of
/// special attack 2. The pigs announce and close each run, and their animations' ends start its next step. Beaten, it
/// is carried off by the pigs.
class BossShoePig : public Boss {
public:
    Ref<Animator> carAni;
    Ref<Animator> gunAni;         // its "Attack" is on while the gun fires
    List<Ref<Object>> RedBodyTF;  // shown by a hit that burns
    int specialAttack1Time = 1;   // repeats of special attack 1 in each cycle
    float specialAttack1Interval = 0.5f;
    int specialAttack2Min = 1;  // the repeats of special attack 2 are drawn from [min, max)
    int specialAttack2Max = 1;
    float specialAttack2Interval = 0.5f;
    float provocationDelay = 0;  // from the start to the pigs' hello
    float escapeSpeed = 10;      // of the pigs that carry it off
    Ref<Object> deadEffect;      // shown when the car blows up; may be empty
    Ref<Object> telescopeObj;    // shown while it drives in
    AudioClip escapeAudio;

    int mSpecialAttack1Time = 0;
    int speciaAttack2Time = 0;
    int mSpecialAttack2Time = 0;
    bool IsUseRobotTank = false;
    bool IsTeachSkill = false;
    Ref<ThreePigMgr> threePigMgr;

    // The steps that the pigs start.
    void SetSpecialAttack1();
    void SetSpecialAttack2();
    void SetSpecialAttack2Times();
    void SetOverEscape();

    // The steps of its own behaviours.
    void SetOverSpecialAttack1();
    void SetOverSpecialAttack2();
    void SetOverDead();
    void SetTeach();
    void SetTelescopeShown(bool isShown);
    void SetEntranceCameraShown(bool isShown) { Boss::SetEntranceCameraShown(isShown); }

    void SetComeState() override;
    void GetAttackI() override {}

protected:
    void OnLoaded(const Json& source) override;
    void OnWounded(HurtType hurtType) override;
    void SubOnEnable() override;
    void SubUpdate() override { SetTeach(); }
    void setDead() override;
    Routine StartDead() override;

private:
    /// Plays one more repeat of a run after `interval`, or has the pigs close the run.
    void GoOnWithRun(int done, int wanted, float interval, void (BossShoePig::*repeat)());
};

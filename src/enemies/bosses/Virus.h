#pragma once

#include "enemies/fly/ObjectBase.h"

class NormalSkill;

/// The virus lord's slime: a child with an animator of its own that follows every state of its boss.
class Venom : public Component {
public:
    enum class StateType { None, SkyMove, FlyMoveIn, AttackStart, Attack, Happy, Hurt, Dead };

    StateType curStateType = StateType::None;
    Ref<Animator> animator;
    int curAttackI = 0;
    int curHappyI = 0;
    int curStartI = 0;

    /// The variant numbers first, so that the state that follows starts with the right one.
    void SetStateType(StateType stateType);

    /// What the slime shows while its boss is in `state`.
    static StateType FromBoss(ObjectBase::StateEnum state);

private:
    void OnCreate() override;
};

/// The boss of the sky over the kitchen's stove. The fly mode's waves bring him: he warns, flies in and goes round his
/// paths, whose points make him laugh, wind up and attack. He dies in one step, and takes the other fliers with him.
class Virus : public ObjectBase {
public:
    Ref<Object> BossCamera;
    Ref<Object> shootTargetPoint;
    float HurtAniDelayTime = 0.5f;
    int curChapterBossHpOfOne = 0;
    bool BeFlyInSky = false;
    float hurtDelayTime = 0;
    bool BeCanControl = false;
    List<Ref<NormalSkill>> attacks;
    Ref<Venom> venom;

    /// Starts the fight: the warning, and two seconds later the flight into view.
    void SetBossFlyCome();

    void PathControl(StateEnum state, int index) override;

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;
    Ref<Object> AimPoint() const override { return shootTargetPoint; }

    /// The end of the death. The plane's drones end him with this call too.
    void SetDead() override;

    /// Kills every flier that no homing shot has locked on.
    static void CheckAllEnemyDead();

    Vec3 GetDamagePosition(Vec3 hitPoint) override;
    bool GetIsCanUpdate() override;

    /// Whether a hit may start a hurt reaction now.

    /// Hands the state and its variant to the slime.
    void SetVenom();

protected:
    void OnInit() override;
    void OnDispose() override;
    void UpdateLogic() override;
    void SubSetAnim() override { SetVenom(); }

    /// A speed-up leaves him on his round: swept away with the other fliers, he would never come back to be beaten, and
    /// the sky could not be won.
    bool GetIsCanDoubleSpeed() const override { return false; }

private:
    void StartDeath();
};

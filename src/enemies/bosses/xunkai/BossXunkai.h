#pragma once

#include "enemies/bosses/frame/Boss.h"

/// The values of its animator's "StateI".
enum class BossXunkaiState {
    待机 = 1,
    普通攻击 = 2,
    技能攻击 = 5,
    开场动画 = 11,
    技能攻击前摇 = 12,
    技能攻击后摇 = 13,
    移动 = 25,
    死亡 = 52,
};

/// The rival mecha. It strides in, and then, each time it has stood for a while, rolls for a punch or its skill.
class BossXunkai : public Boss {
public:
    static inline Ref<BossXunkai> self;

    List<Ref<Object>> RedBodyTF;  // shown by a hit that burns
    float moveDis = 0;            // of the stride in, toward the tank
    float moveTime = 1;
    Ref<Object> BossSelf;  // lifted during the skill
    int SkillRange = 30;   // a roll of 0 to 99 up to this takes the skill
    float attackTime = 4;  // seconds of standing before the next roll
    Ref<Object> normalAttack1;
    Ref<Object> skill;

    float time = 0;
    bool hasComeBoss = false;
    bool canUseSkill = true;

    /// Refuses Idle once it is beaten, and the wind-up before it has come in.
    void SetBossXunkaiState(BossXunkaiState state);
    void SetData(bool isTrue);

    void SetComeState() override;
    void GetAttackI() override {}

protected:
    void OnLoaded(const Json& source) override;
    void OnWounded(HurtType hurtType) override;
    void OnCreate() override;
    void SubOnEnable() override;
    void SubUpdate() override;
    void SubDisable() override;
    void setDead() override;
    Routine StartDead() override;

private:
    Routine Entrance();
    void EndEntrance() override;
    void ChooseAttack();
};

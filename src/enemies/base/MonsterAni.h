#pragma once

/// The animation styles that a spawner may ask of a monster.
struct MonsterAni {
    enum class EnemyName { 普通士兵, 旗子士兵, 未区分动画 };

    /// Marching, limbs in step, swaggering, hands up.
    enum class WalkTypePuTongShiBing { 正步走, 同手同脚走, 大摇大摆走, 举手走 };

    /// Arm swing, head butt, taunt, dance, bomb.
    enum class AttackTypePuTongShiBing { 甩臂, 头撞, 挑衅, 跳舞, 扔炸弹 };
};

/// What the entries of waves and of placed groups say alike about a monster.
struct MonsterOrders {
    MonsterAni::EnemyName enemyName = MonsterAni::EnemyName::普通士兵;
    MonsterAni::WalkTypePuTongShiBing putongshibingWalk = MonsterAni::WalkTypePuTongShiBing::正步走;
    MonsterAni::AttackTypePuTongShiBing putongshibingAttack = MonsterAni::AttackTypePuTongShiBing::甩臂;
    float attackDistance = 0;  // 0 keeps the monster's own
    int setHpCount = 0;        // likewise

    // Only the common soldier has styles.
    int GetMonsterAniByName() const { return IsSoldier() ? static_cast<int>(putongshibingWalk) : 0; }
    int GetAttackTypeByName() const { return IsSoldier() ? static_cast<int>(putongshibingAttack) : 0; }
    bool IsSoldier() const { return enemyName == MonsterAni::EnemyName::普通士兵; }
};

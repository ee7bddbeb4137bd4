#pragma once

#include <array>
#include <string>

#include "enemies/fly/Hazards.h"
#include "engine/animation/Animator.h"

class BossFly;

/// The clips of a throwing attack, one more than the index into BossFly_AttackThrow::aniName.
enum class ThrowState { ThrowNull, ThrowStart1, ThrowLeft, ThrowRight, ThrowIdle, ThrowStart2, ThrowBack, ThrowEnd };

/// One step of a throwing attack: a clip, and the enemies thrown during it.
struct AttackThrow {
    ThrowState throwState = ThrowState::ThrowNull;
    int loopTimes = 1;        // how often an idle step plays before it ends
    float ThrowAniTimes = 0;  // a front throw lets its enemies go at this point of the clip
    List<ThrowEnemy> ThrowEnemys;
};

/// A throwing attack of the flying boss: plays its steps on the boss's animator, throws their enemies from the left,
/// right or back, and puts the boss back on its path at the end.
class BossFly_AttackThrow : public Component {
public:
    static constexpr std::array<std::string_view, 7> aniName{"Attack1Start", "AttackLeft", "AttackRight", "AttackIdle",
                                                             "Attack2Start", "AttackBack", "AttackEnd"};

    bool BeThrowBack = false;  // one enemy at a time from behind, else each step's enemies together from the front
    Ref<Object> throwLeft;
    Ref<Object> throwRight;
    Ref<Object> throwBack;
    Ref<Object> throwHandAni;
    Ref<Object> throwBackAni;
    float CreateEnemyYRange = 0;
    List<AttackThrow> ThrowCons;
    int curThrowI = 0;
    int curThrowEnemyI = 0;
    ThrowState curThrowState = ThrowState::ThrowNull;
    std::string curThrowName;
    Ref<BossFly> bossTarget;
    Ref<Animator> myAnimator;
    AnimatorStateInfo animaInfo;
    float throwDelayTime = 0;

    void SetStart(Ref<BossFly> boss);
    void UpdateAnima(const AnimatorStateInfo& state);
    void UpdateThrow();
    bool CheckThrowEnemy();
    bool CheckThrowEnd() const;
    void AddThrowEnemy(const AttackThrow& step);
    void SetAnimaParam(ThrowState newThrow);

private:
    bool IsDoneAt(float normalizedTime) const;
    void EndThrow();
};

/// Starts one of the boss's throwing attacks and feeds it the boss's animation.
class BossFly_AttackControl : public Component {
public:
    List<Ref<BossFly_AttackThrow>> attackThrows;
    int curAttackEnum = -1;
    Ref<BossFly> bossTarget;

    /// -1 puts the throws away; any other value starts that one.
    void SetAttackControl(int attackEnum);
    void HideThrow();
    void UpdateControl(const AnimatorStateInfo& state);

private:
    void OnCreate() override;
    void Update() override;
};

/// Marks the boss's attack holder; it does nothing itself.
class BossFly_Attack : public Component {};

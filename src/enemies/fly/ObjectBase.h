#pragma once

#include "enemies/base/ShowHpBar.h"
#include "engine/audio/AudioClip.h"
#include "player/Biont.h"

class AnimatorEvent;
class MovePathControl;
class Rigidbody;

enum class ObjectEnum { OBJ_Player, OBJ_Enemy, OBJ_Boss, OBJ_Goods };

/// The base of the fly mode's actors and pickups: hit points by the chapter's level, a state written to the animator,
/// an optional path mover, and the escape along -z while the mode speeds up.
class ObjectBase : public Biont {
public:
    /// The values of the animator's "StateI".
    enum class StateEnum {
        None,
        Idle,
        SpecialIdle,
        Move,
        Hurt,
        Dead,
        Dialog,
        Transform,
        Provocation,
        LandGas,
        LandSky,
        SkyIdle,
        SkyGas,
        Escape,
        SkyMove,
        Attack,
        Happy,
        FlyMoveIn,
        DeadReady,
        AttackStart,
        AttackEnd,
        Down,
    };

    ObjectEnum objEnum = ObjectEnum::OBJ_Enemy;
    Ref<Rigidbody> myRigidbody;
    Vec3 capsuleColliderCenterV3;  // scaled like the object
    int baseHp = 0;
    int baseHpAdd = 0;  // for each enemy level
    int baseAttack = 0;
    int baseAttackAdd = 0;
    int attackDamage = 0;  // in force
    ShowHpBar myShowHpBar;
    AudioClip ComeInAudioClip;
    AudioClip HurtAudioClip;
    AudioClip DeadAudioClip;
    Ref<AnimatorEvent> deadEvent;
    Ref<MovePathControl> movePathControl;  // on the same object, if any
    float distanceCamera = 0;              // its depth in front of the camera, taken when it comes
    StateEnum curStateType = StateEnum::None;
    int curAttackI = 0;
    int curHappyI = 0;
    int curStartI = 0;
    bool isAccelerate = false;  // it has left its path, and is swept away by the speed-up
    float accelerateSpeed = 20;

    void SetState(StateEnum state) { SetAnimParam(state); }
    void SetAnimParam(StateEnum state);
    int GetCurStateType() override { return static_cast<int>(curStateType); }

    /// Adds to the hit points (damage is negative) and shows it on the small bar. The caller tests for death.
    void UpdateHpNum(int num);

    void SetAttackTarget() override;
    void SetDoubleSpeed(float speedAdd) override;

    /// What a boss does at a point of its path that asks for `state`.
    virtual void PathControl(StateEnum /*state*/, int /*index*/) {}

    /// Puts it into its death; the plane's drones do so to whatever gets past them.
    virtual void SetDead() {}

protected:
    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void UpdateLogic() {}
    virtual void SubSetAnim() {}
    virtual bool GetIsCanDoubleSpeed() const { return true; }

    /// The step of every frame, which a subclass may replace whole.
    virtual void UpdateFrame();

    /// Whether the small bar is in play: only enemies have one, and not in a scene started on its own.
    bool HasHpBar() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateFrame(); }
};

/// What a path point asks of a flier's animation: one state for an enemy, another for a boss.
struct ChangeAnimaType {
    ObjectBase::StateEnum enemyState = ObjectBase::StateEnum::None;
    ObjectBase::StateEnum bossState = ObjectBase::StateEnum::None;
    int index = 0;
};

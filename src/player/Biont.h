#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/Component.h"
#include "player/HurtType.h"

class Animator;
class CapsuleCollider;
class EnemyCreat;

/// The kind of an enemy.
enum class BiontType {
    None,
    SLM,
    BaoZhaSLM,
    VRK,
    QiQiuDaZui,
    PangXie,
    QiQiuPangXie,
    XiYi,
    TouKuiMao,
    XiaoHuoLong,
    DaYan,
    DSG,
    XSG,
    FLYPangXie,
    PigNormal,
    PigShield,
};

/// The base of everything in a level that can be hit.
///
/// Damage travels one way: the attacker works out a value and calls SetReceiveAttack, and the victim alone decides
/// what the hit does. The derived actor sets its sizes and hit points, and keeps `bodyCenterV3` up to date.
class Biont : public Component {
public:
    /// An attack of this much reaches enemies outside the view too.
    static constexpr int kAttackBeyondView = 9999;

    int maxHp = 0;
    int curHp = 0;
    float MyTFHeigh = 0;
    float myTFWidth = 0;  // along the level
    Vec3 bodyCenterV3;    // in the world
    Ref<Object> shadowTF;

    bool isBoss = false;
    bool isDead = false;
    bool isAwake = false;
    bool BeInvincible = false;
    bool BeTrackered = false;     // a homing weapon has chosen it
    bool isNeedLevitate = false;  // it floats when killed, and is a target until it has fallen
    bool isNeedRotate = true;
    bool isNeedInitRotate = true;
    bool isSideBiont = false;    // it stands beside the lane
    bool isPosDistance = false;  // the view is tested at its own depth
    HurtType curDebuffType = HurtType::NON;
    BiontType biontType = BiontType::None;

    Ref<Animator> myAnimator;
    AnimatorStateInfo curAnimatorStateInfo;  // as of the actor's last update
    Ref<CapsuleCollider> thisCapsuleCollider;
    Ref<Biont> attackTargetObj;
    Ref<EnemyCreat> parentCreate;

    virtual Vec3 getbodyCenterV3() { return bodyCenterV3; }

    /// `debuffTm` is how long a timed effect lasts. A killing hit with `isSetDeadLine` knocks an enemy away.
    virtual void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                                  bool isSetDeadLine);

    virtual int GetDamage() { return 1; }
    virtual int GetCurStateType() { return 0; }

    /// The point that weapons aim at: the aim point if the actor has one, else the middle of its body.
    virtual Vec3 GetShootTarPos();

    /// Where to draw a hit that came in at `damagePos`.
    virtual Vec3 GetDamagePosition(Vec3 damagePos);

    virtual void SetDisappear() { Owner().Hide(); }
    virtual bool GetIsCanUpdate() { return true; }

    /// Goes for the tank in play, or for nobody while that is dead.
    virtual void SetAttackTarget();

    virtual void SetDoubleSpeed(float /*speedAdd*/) {}

    /// Whether the aiming of the tank keeps to it while it is invincible.
    virtual bool IsAimedAtWhileInvincible() const { return false; }

    /// Whether it keeps the tank from driving past while it lives.
    virtual bool IsInTheWay() const { return true; }

    Ref<Animator> GetAnimator();
    Ref<CapsuleCollider> GetCapsuleCollider();

    /// Whether it is in view along the level's axis.
    bool GetBeInCamera() const;
    bool GetBeInCameraX() const;
    bool GetBeInCameraY() const;
    bool GetBeInCameraZ() const;

    /// Joins the living actors of the fight zone that spawned it.
    void InitParent(Ref<EnemyCreat> parent);

protected:
    /// An enemy answers with its `shoottarpos`; a flying boss, a virus, a cage or a piece of scenery with its
    /// `shootTargetPoint`, which may be empty.
    virtual Ref<Object> AimPoint() const { return nullptr; }
};

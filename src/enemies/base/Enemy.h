#pragma once

#include <string_view>

#include "enemies/base/ShowHpBar.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "player/Biont.h"
#include "world/objects/AddRewardObj.h"

class AnimatorEvent;
class BoxCollider;
class NormalSkill;
class Rigidbody;
class SetFrozen;
class Tornado;
class TurnRed;
struct WalkCon;

/// The poses in which a placed monster waits for the player.
enum class IdleType { Idle0, Idle1, Idle2 };

/// The base of every ground monster and ground boss (see docs/content/enemies.md).
///
/// It holds the state and the rules for changing it; the behaviours on its animator's states ask for the changes. It
/// lives from being shown until it is hidden, which counts as its defeat and frees it for the pool.
class Enemy : public Biont {
public:
    /// The animator's "StateI".
    enum class StateEnum {
        Non,
        Idle,
        Walk,
        Attack,
        Skill,
        Special,
        Down,
        Up,
        Dizzy,
        FlyAway,
        Hurt,
        Dead,
        Enter,
        LandUp,
        Born,
        FlyDown,
        Land,
        ShieldMove,
        ShieldIdle,
        ShieldBreak,
        ShieldDoublt,
        MoveAttack,
        Laugh,
        Explode,
        Dash,
        Roar,
        Provocation,
        DownPre,
        ShowRobotPre,
        Adsorption,  // held by a tornado
        BubbleControl,
        BubbleDown,
        ComeIdle,  // waiting for the player to come near
        MoveToAttack,
        Back,
    };

    /// One effect of the death sequence.
    struct DeadClass {
        Ref<Object> EffectObj;
        AudioClip effectAC;
        float EffectCD = 0;         // seconds until the next one
        Ref<Object> effectPointTF;  // the middle of the body unless set
        bool isShakeCamera = false;
    };

    // Set by content

    int baseBlood = 0;  // hit points and damage are a base plus a step for each chapter level
    int bloodAdd = 0;
    int attackHurtval = 0;
    int attackAdd = 0;
    HurtType attackType = HurtType::NON;  // of a monster's own blast
    float attackDizzyTime = 0;
    List<Ref<NormalSkill>> attacks;
    float newAttackCD = 0;   // seconds between the contact hits of an enemy without attacks
    float canAttackDis = 0;  // its reach beyond the target's half width
    bool isDontAttack = false;
    bool isFlyEnmey = false;
    float MoveSpeed = 0;
    float detectionRadius = 50;
    float bodyWidth = 0;  // half of it, along the level
    int addforce = 0;     // how hard it is knocked away

    List<DeadClass> _Dead;
    bool isNeedDeadClip = false;  // only the first effect's sound plays, at `deadClipTime` of the death animation
    float deadClipTime = 0;
    int curEnemyDeadAniCount = 0;
    AudioClip DeadAudioClip;
    AudioClip comeAC;
    AddRewardObj addRewardObj;

    ShowHpBar myShowHpBar;
    List<Ref<Object>> objInBodys;  // hidden at the start of each life
    Ref<Object> shoottarpos;
    Ref<Object> DizzyEffect;
    Ref<Object> bubble;
    Ref<Object> bodyskin;
    Ref<Object> flinchTF;  // squashed by a light hit; its scale is 1
    Ref<TurnRed> turnRed;
    Ref<SetFrozen> frozen;
    Ref<AnimatorEvent> hurtEvent;

    // Run time

    StateEnum curStateType = StateEnum::Non;
    int curAttackI = 0;
    float oldAttackCD = 0;   // seconds until the next attack may start
    bool isStandBy = false;  // a debuff holds it
    bool isNeedWalkPath = false;
    bool isSetHp = false;  // its spawner chose its hit points
    bool inBubble = false;
    bool isHaveDeadLine = false;
    Vec3 bornPoint;
    float bodyRadius = 0;
    float aniSpeed = 1;  // of its animator, as authored
    Ref<Rigidbody> myRigidbody;
    Ref<BoxCollider> thisBoxCollider;
    Ref<Tornado> tornado;
    Tween moveTween;  // the flight along a dead line
    Quat lookQua;     // what the corpse turns toward during that flight

    /// For the spawner, right after showing it. `attackDis` and `setHpCount` of 0 keep the enemy's own values.
    void SpawnInit(bool isComeIdle = false, IdleType idleType = IdleType::Idle0, float walkStyle = 0,
                   bool haveWalkPath = false, const WalkCon* walkCon = nullptr, int attackStyle = 0,
                   float attackDis = 0, int setHpCount = 0);

    /// The first state of an enemy that is awake.
    virtual void SetComeState();

    /// A request, which death, a stun or a debuff may refuse.
    void SetState(StateEnum state);

    /// Writes a state to the animator with none of those refusals.
    void SetAnimParam(StateEnum state);

    /// Chooses the next attack and its cooldown, whenever an attack is left.
    virtual void GetAttackI();

    int GetDamage() override;
    bool GetIsCanUpdate() override;

    /// Whether it has a target and that is near enough to attack.
    bool IsTargetInReach() const;

    // Facing

    bool IsFaceRight() const;

    /// Turns the body along the level, toward another object.
    void LookAlongZ(const Object& other);

    /// Mirrors the model, or turns it, so that it shows its face to the camera.
    void FaceModel(bool isRight);

    // Hits and debuffs

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;

    /// A hit of its own making, which reaches it out of view too, by the other rules of a hit.
    void HitSelf(int attack);

    void SetTurnRed();
    void SetTurnFrozen();
    void FinishBuff();

    // Captures

    virtual bool CreateBubble();
    void SetBubbleDown();
    virtual bool GetIsCanBeAdsorption(Ref<Tornado> holder);
    void SetOverAdsorption();

    // Dying

    void GoToDead();

    /// Starts the death sequence, unless the corpse has yet to fall.
    void ShowDead();
    void ShowDeadClip();
    void SetSpawnCoin();
    void SetShadowShown(bool isShown);

protected:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    Ref<Object> AimPoint() const override { return shoottarpos; }

    virtual void SubAwake() {}
    virtual void SubOnEnable() {}
    virtual void SubUpdate() {}
    virtual void SubDisable() {}
    virtual void setDead() {}

    /// Plays the death effects, and then hides the enemy.
    virtual Routine StartDead();

    virtual void SetHurtTypeBuff(HurtType hurtType, Vec3 force, float debuffTm);

    /// A shield or a balloon takes the hit by answering false.
    virtual bool IsCanReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm);

    /// Restarts an animator state and takes on a state, without writing "StateI".
    void PlayState(std::string_view animatorState, StateEnum state);

    void SpawnDeathEffect(const DeadClass& effect, bool withSound, bool mayShake = true);
    void BubbleDead();

    /// The game's list of live enemies to which its kind belongs.
    List<Ref<Biont>>& HomeList() const;

    bool isMonster7 = false;  // the model faces left by its yaw, not by being mirrored
    bool isMonster2 = false;  // the model is not mirrored on spawning
    Vec3 initScale{1};        // of the model
    Vec3 initAngle;
    Vec3 capsuleColliderCenterV3;

private:
    friend Registration<Enemy>;

    /// What a life may change and the next one must find as the template has it.
    struct Authored {
        bool isInvincible = false;
        bool usesGravity = true;
        float canAttackDis = 0;
        Vec3 aimPoint;
    };

    void RestoreAuthoredValues();
    void ForgetLastLife();
    void FaceOnSpawning();
    void JoinTheLiving();
    void LeaveTheLiving();
    void SetSolid(bool isSolid);
    void WalkIn(const WalkCon& walkCon);
    void TurnBody();

    void ReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm, bool isSetDeadLine,
                       bool isSeenAnywhere);
    void StartBuff(HurtType type, float seconds);
    bool CanBeCaptured() const;
    void BurstBubble();
    void BecomeCorpse();
    void EnemyDead();
    void SpecialDealDeadAni(std::string_view enemyName);
    void CheckCorpseHasFallen();

    Authored authored;
    int comeIdleI = 0;
    float walkType = 0;
    bool isBuffing = false;
    float buffTime = 0;
    float buffStartTime = 0;
    float recordDownPosTime = 0.2f;
    Vec3 recordDownPos;
};

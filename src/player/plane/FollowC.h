#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "player/Biont.h"

class FollowCFlySkill;
class Model;
class Player;
class PlaneTolk;
class TurnRed;
class VirusBuff;

/// The partner plane. It flies beside the tank and fights by itself; in the fly mode the player steers it.
///
/// The behaviours on its animator's states (FollowCStates.cpp) move it and choose its next state.
class FollowC : public Biont {
public:
    /// The animator's "StateI".
    enum class StateEnum {
        None,
        Come,
        Stand,
        MoveToAttack,
        Follow,
        AwayEnemy,
        MoveToAnotherSide,
        AttackStay,
        Attack,
        Hurt,
        SpecialHurt,
        SpecialStand,
        Dead,
        MoveToPlayer,
        FlyShoot_In,
        FlyShoot_Ready,
        FlyShoot_Idle,
        FlyShoot_Attack,
        FlyShoot_Hurt,
        FlyShoot_Try,
        AccelerateReady,
        Accelerate,
        FlyShoot_Fly,
        Rotate,
        ToSky,
    };

    static constexpr float moveToPlayerLimit = 2;  // how far it may stray outside the view
    static constexpr float kSteepestShot = 45;     // degrees off its heading

    static inline Ref<FollowC> self;

    // Set by content. Distances are measured along the level.

    int id = 0;                // the role index
    int distanceWithHero = 0;  // its place, in the tank's own frame
    int standHightVal = 0;
    float EnterPosZ = 0;  // where it appears, from that place
    float CanAttackDis = 0;
    float FoundMonsterDis = 0;
    float LockSceneDis = 0;  // this far from the tank, it turns back

    Ref<Object> normalAttack;  // the gun and the missile launcher fire when shown, and hide themselves
    Ref<Object> followCskill;
    List<Ref<Object>> shootpoint;
    float perShootTime = 0;     // seconds from the end of one attack to the next
    int ShootNumToMissile = 0;  // attacks for each missile

    Ref<Object> skillEffect;  // a template
    float ContrlSkillCanMoveTime = 0;
    AudioClip skillTalkAudio;
    AudioClip skillAudioClip;

    float HpWarningNum = 0.2f;
    float BloodBarHeight = 0;
    Ref<Object> barOver;  // the part of the model that bobs, which the bar follows; else the plane itself
    Ref<TurnRed> turnRed;
    AudioClip greatHurtAudio;
    float hurtAcCD = 0;  // seconds before that clip may play again
    AudioClip deadAudioClip;
    List<AudioClip> reviveAC;

    List<Ref<Object>> bodies;
    Ref<Object> flyEffect;  // the trails: facing right, and facing left
    Ref<Object> flyEffect2;
    Ref<Object> PlaneDeadBom;
    Ref<Object> relifeeffect;
    Ref<Object> shieldEffect;
    Ref<Object> accelerateEffect;
    Ref<Object> tryflyeffect;
    float attractR = 10;  // the magnet's reach

    Ref<Object> flyShoot;      // the fly mode's gun, which fires while shown
    float flyMoveSpeed = 0;    // how fast it first follows a drag
    float flyMoveASpeed = 0;   // and how much faster each second that it keeps following
    Ref<Object> FlyComeInAni;  // a template, shown where it comes into the sky
    Ref<FollowCFlySkill> flySkill;
    List<Ref<Object>> buffPoints;  // where viruses cling
    float disToReduceTm = 0;       // each time it has flown this far, the oldest virus loses reduceTmVal seconds
    float reduceTmVal = 0;
    float reduceSpeed = 0.15f;  // of its speed, for each virus on it
    int maxBuffNum = 5;

    // How it stands

    StateEnum curStateType = StateEnum::None;
    int level = 0;
    Ref<Player> player;
    Ref<PlaneTolk> tolk;
    Ref<Object> MyHPTF;
    bool isStandBy = false;        // Update rests; the state behaviours go on
    bool bePlayerInSkill = false;  // parked out of sight during a robot's skill

    Ref<Biont> existShootBiont;
    Vec3 shootTargetPos;  // of the present attack
    float attackTm = 0;   // no attack starts before this time

    Vec3 rotateTarget;
    std::function<void()> actionAfterRotate;

    bool isTryFly = false;     // a trial plane is showing itself off
    bool isNoBossFly = false;  // the fly mode began without a flying boss
    bool BeInFlyModelAni = false;
    bool BeControlMove = false;
    bool beChangeFlyAniOver = false;

    // State and place

    /// Ignored while it is dead.
    void SetState(StateEnum state);

    void SetPlayerTarget(Ref<Player> target);
    void SetBody(bool isShown);
    /// Its place beside the tank, moved in along the level where its body would not show whole in the view: backed
    /// up to the edge at a level's start or at a door, the tank would leave it cut by the side of the screen.
    Vec3 GetFollowPos();
    /// The place moved in along the level as far as its picture needs to show whole in the view, if it would not.
    Vec3 KeptInView(Vec3 place);

    /// Whether it faces the level's start.
    bool IsToLeft() const;

    /// The direction along the level that it faces.
    Vec3 ReturnRotate() const;

    /// How far a point is along the level's axis.
    float HorizontalDistanceTo(Vec3 point) const;

    /// Whether it is too far from the tank.
    bool CheckLockScreen() const;

    /// Runs the action once it faces the point: at once, or after the state Rotate.
    void SetRotate(Vec3 targetPos, std::function<void()> action);
    void TurnThenEnter(Vec3 targetPos, StateEnum next);

    /// Parks it out of sight, or brings it back.
    void SetPlayerInSkill(bool isInSkill);

    // Fighting

    bool HasLiveTarget() const { return existShootBiont && !existShootBiont->isDead; }

    /// Keeps a live target. Otherwise it takes the nearest flyer, or failing that walker, breakable thing or cage.
    void FindAttackTarget();

    /// Drops the target if it is this one.
    void ResetExistEnemy(const Biont& enemy);

    /// Enters the state that brings it into a firing position; false if there is no live target.
    bool EnterAttackState();

    /// Whether the target is out of range.
    bool CheckAttackEnemy() const;

    /// The distance from the target that is both in range and shallow enough to fire from.
    float FiringDistance() const;

    /// The point at that distance, on the plane's side of the target.
    Vec3 GetAttackCentre() const;

    /// Launches the missile if it is due.
    void MissileSkill();

    /// The skill of the partner's button.
    void DoControlSkill();

    int GetDamage() override;
    int GetColliderDamage() const;

    // Being hit

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;

    /// Comes back with the saved hit points, and cannot be hurt for a while.
    void Relife();

    /// Binds the health bar anew.
    void SetHpInit();

    // The fly mode

    /// Both add to what is left.
    void SetShield(float tm, int val);
    void SetAttract(float tm);

    /// The plane that takes to the sky: this chapter's own one comes back, beside the tank, if a merge or a trial has
    /// taken the partner away.
    static FollowC& BringBackForSky();

    void SetFlyModel();
    void SetFlySkill();
    void SetFlyControl(bool hasControl);
    void SetCanShoot(bool canShoot);
    void ShowFlyComeInAni();

    /// Refused when it carries as many as it can.
    void SetVirusBuff(Ref<VirusBuff> virus);
    void RemoveVirusBuff(Ref<VirusBuff> virus);
    /// The first free perch, or -1.
    int GetBuffTarget() const;
    void RemoveAllVirus();

    /// What the player sees of it in the sky: the points of one of its models, in the model's own space.
    struct PicturePart {
        Ref<Model> model;
        std::vector<Vec3> points;
    };

private:
    friend Registration<FollowC>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetInit();
    void SetAnimParam(StateEnum state);
    void ShowTrail();

    void BeginAttack();
    void EndAttack();
    Vec3 SkillPosition() const;

    void TakeHpBar();
    void GiveUpHpBar();
    bool IsImmune() const;
    void ReactTo(HurtType hurtType);
    void FlashRed();
    void PlayHurtAudio();
    void Die();

    void UpdateFlyTouchMove();
    void UpdateCloud();
    void UpdateTouchMove();
    void ResetTouch();
    void SetFlyShootModelMove(Vec2 screenPoint);
    void DoMoveTouch();
    bool IsHeldStill();
    void MoveBy(Vec3 step);
    void AdjustPostion();
    void UpdateAttract();
    void UpdateShield();
    void OverShield();

    Vec3 capsuleColliderCenterV3;
    int attackTimes = 0;  // since the last missile
    bool isCanPlayHurtAC = true;

    bool isAttract = false;
    float attractTm = 0;  // seconds left
    float checkTm = 0;    // the time of the magnet's next pull
    bool isShielding = false;
    float shieldTm = 0;  // seconds left
    int shieldVal = 0;   // the damage that it still absorbs

    float curFlyMoveSpeed = 0;
    List<Vec3> movePosList;  // steps of the player's drag that are yet to be flown
    Ref<Animator> flyChangeAniCloud;
    bool beChangeFlyAni = false;
    bool beTouchPoint = false;
    Vec3 lastTouch;  // the two latest drag samples; zero when there are none
    Vec3 nowTouch;
    int lastTouchCount = 0;
    bool isBeTouch = false;
    float stayNoMove = 0;  // how long the oldest step has been too short to count

    float flyDis = 0;                 // flown since a virus last lost time
    List<Ref<VirusBuff>> virusBuffs;  // oldest first

    std::vector<PicturePart> pictureParts;  // read once
    const std::vector<PicturePart>& PictureParts();
};

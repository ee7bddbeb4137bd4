#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Curve.h"
#include "player/Biont.h"
#include "player/LongShenState.h"
#include "player/tank/CarTolk.h"

class CarTransformRobotAni;
class Rigidbody;
class SetGunTFRotate;
class WalkPathControl;

/// The tank that the player drives, or one form of a role that has two (see docs/content/roles.md).
class Player : public Biont {
public:
    /// The values are those of the animator's parameter "StateI".
    enum class StateEnum {
        Move,
        Dead,
        Attack,
        SpecialHurt,
        HardHurt,
        Skill,
        Up,
        Revive,
        Stun,
        Win,
        SpecialAttack,
        ShowTankCome,
        SkillPre,
        SkillEnd,
        PaQi,
        ShouBiCircle,
        Transform,
        SpecialPose,
        TransformCar,
        UIPose,
        RushReady,
        Rushing,
        RushEnd,
        FlyAway,
    };

    /// One of the role's skills.
    struct TSkill {
        Ref<Object> SkillTF;
        float delay = 0;  // seconds from the button to the skill
    };

    /// The attack that full anger sets off.
    struct SpecialAttack {
        Ref<Object> SpecialAttackTF;
        float SpecialAttackAnima = 0;  // the normalised time at which that object is shown
        Curve curve{1.0f};             // the animator's speed over the clip
    };

    /// One step of a robot's skill preparation; see PlayerSkillData.h.
    struct SkillData;

    static constexpr std::string_view stateI_Str = "StateI";

    // The roles that have rules of their own.
    static constexpr int kPartByPartId = 3;  // changes its size and shows its parts one by one as it transforms
    static constexpr int kDragonId = 4;      // changes its form at will
    static constexpr int kRacerId = 5;       // merges with its plane

    /// The role in play.
    static inline Ref<Player> self;

    // What the role is

    int id = 0;
    float WalkSpeed = 0;  // while shooting
    float RunSpeed = 0;
    float temporaryHpMutiple = 1;  // the share of maxHp that it starts with when none are saved
    float BiontHpAddHeigh = 0;
    float HpWarningNum = 0.2f;
    float MaxStayTm = 0;  // seconds of dawdling before the HUD points the way
    float comePosZ = 0;   // where the body starts its drive-in
    float flyAwaySpeed = 20;
    float rotateSpeed = 10;
    float levitateFouce = 0;  // with which its shots keep a dead enemy afloat
    float hurtAcCD = 0;
    Vec3 DialogueDis;

    List<TSkill> MySkill;
    bool IsHaveSkillAnima = false;
    bool IsHaveSpecialAttack = false;  // and a preparation before its skill
    bool isCancleAngryAttack = false;
    bool isGoldJiJia = false;  // performs its skill in the middle of the view
    float skillHigh = 0;
    SpecialAttack MySpecialAttack;
    List<SkillData> skillPreData;

    // Its parts. The effects may be left out.

    Ref<Object> MyTFBody;
    Ref<Object> GunTF;
    Ref<Object> Gun2TF;
    Ref<SetGunTFRotate> GunTFRotate;
    Ref<Animator> GunRAnimator;
    Ref<Animator> GunLAnimator;
    Ref<Object> NormalAttackTF;  // fires while it is shown
    Ref<Object> EffectAnima;
    Ref<Object> ShouBiCircle;
    Ref<Object> ZhuaiZiEffectTF;
    Ref<Object> GoldSkillPre;
    Ref<Object> GoldSkillEnd;
    Ref<Object> shieldBuffEffectTF;
    Ref<Object> stunEffectTF;
    Ref<Object> HardHurtEffectTF;
    Ref<Object> ReviveEffectTF;
    Ref<Object> rushEffect;
    List<Ref<Object>> redBody;
    Ref<Object> SpawnParentTF;
    Ref<Object> DeadEffect;
    Ref<Object> CoinEffectObj;

    List<AudioClip> reviveAC;
    List<AudioClip> DeadAudio;
    List<AudioClip> HardHurtAudio;
    AudioClip BeChangeAudio;
    AudioClip moveAC;
    AudioClip rushReadyAC;
    AudioClip rushingAC;
    AudioClip rushEndAC;

    // Its two forms

    bool BePlayerTransform = false;
    bool BeTransformRobot = false;  // this object is the robot
    LongShenState curDragonGodState = LongShenState::机甲;
    int MaxTransformCD = 0;
    int MaxSpecialPoseDelayTM = 0;
    Vec3 initScale_Car{1};
    Vec3 initScale_Robot{1};
    Ref<CarTransformRobotAni> TransformRobotAni;
    List<Ref<Object>> aniCarTFs;
    List<Ref<Object>> aniRobotTFs;
    Ref<Object> bianShenCamera;

    // How it is doing

    StateEnum curStateType = StateEnum::Move;
    int curLevel = 0;
    int curAttack = 0;
    int curAngry = 0;
    int curTransformCD = 0;
    float curMoveSpeed = 0;
    Vec3 drivenFrom;  // where the last drive started from
    float curShieldBuffTime = 0;
    float bodyRadius = 0;
    Vec3 curMoveV3;  // over the last frame

    bool IsDisControl = false;  // input is ignored
    bool IsShiYong = false;     // it is on trial
    bool isKeyBoardControl = false;
    bool isLookRight = true;
    bool isMove = false;
    bool isMoveRight = false;
    bool isRun = false;
    bool beMoveIng = false;
    bool isTurnedAtFence = false;  // held forward at a locked fight's far fence, it faces what came up behind
    bool isAttack = false;
    bool isInSkill = false;
    bool isShowTank = false;  // it is driving in
    bool isGuideMove = false;
    bool isOnPlane = false;
    bool isCanShowDialogue = false;  // set once to give the tank its line, and again when the talk is over
    bool isShowDialogueOver = false;
    bool isShowGameStart = false;
    bool BeTransformRobotAni = false;
    bool BeTransformCarAni = false;

    Ref<Biont> AutoAttackEnemy;  // what the gun aims at
    Ref<Object> MyHPTF;
    Ref<CarTolk> carTolk;
    Ref<Rigidbody> thisRigidbody;

    // For whatever throws the tank through the air.
    Tween moveTween;
    std::function<void()> readyComplete;  // called while RushReady has ended
    Quat lookQua;

    Player();
    ~Player() override;

    // Set-up and the start of a level

    void SetInit();
    void SetInitAttribute();
    /// Takes the level that its role has now, with that level's attack and maximum hit points, keeping the hit points
    /// it has.
    void TakeLevel();
    void SetHpInit();
    void SetChangeRoleInGameRun() { beChangeRoleInGameRun = true; }
    void SetShowTank(bool isKaiChe);
    void SetShowTankCome();
    void EndComeinAni();
    void SetTeach();
    void StartEndlessModePosCalculation();
    float GetPlayerMoveDis() const;
    float GetCurMoveSpeed() const { return curMoveSpeed; }

    /// Asks for a state. What the present state does not allow is dropped without a word.
    void SetState(StateEnum stateEnum, bool isNeedAni = false);

    // Controls

    void SetControlMove(bool isDown, bool isRight);
    void SetControlAttack(bool isDown);

    /// Answers whether the skill was started.
    bool SetControlSkill(int i);

    /// One hit's worth of anger and of charge for the transformation.
    void SetAddAnger();
    void SetRotation(bool IsRight);
    void SetIdle();

    /// Boards or leaves a moving platform.
    void SetAboutPlane(bool isEnter, Ref<Object> platform);
    void SetPlayerGuideMove(const WalkPathControl& walkPath, float walkSpeed);

    /// Rolls the tank along the road to `z` over `seconds`, as it would drive there, whichever way it faces.
    void RollTo(float z, float seconds);

    // Aiming

    bool CheckMonsterIsFront(const Biont& biont) const;
    bool CheckFrontEnemy() const;
    bool CheckCanMove() const;

    /// One frame's turn of the gun toward a direction.
    void SetGunRotation(Vec3 direction = kForward);

    /// The direction, in the gun's own axes, from a point to the target; straight ahead if there is none to shoot at.
    Vec3 AimFrom(Vec3 point) const;

    // Damage

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;
    void SetDebuff(HurtType hurtType, float DebuffTm);
    void SetDead();
    void SetRevive();
    void SetShieldBuff(float shieldBuffTime);
    void SetWinState();
    void SetAddCoin(int num);

    // Transformation

    bool IsCarForm() const { return BePlayerTransform && !BeTransformRobot; }

    /// The HUD's button. Answers whether a transformation began.
    bool TransfromDragonGod();

    /// These begin a transformation on the old form, or finish it on the new one.
    void SetTransformRobot(bool beStart);
    void SetTransformCar(bool beStart);

    void SetBodyScale(Vec3 scale);
    void SetTryAudioClip();

    /// Steps in for the role's other form.
    void TakeOverFrom(Player& other);

private:
    friend Registration<Player>;

    /// The values are those of the animator's parameter "AttackI".
    enum class AttackPose { Standing, Back, Forward };

    // Player.cpp
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void MeasureBody();
    void RefreshBodyCenter();
    void TakeHpBar();
    void GiveUpHpBar();
    void SetHpBarScale(float scale);
    void UpdateOpeningTalk();
    void StartGame();
    void StopIdleEngineSound();
    void UpdateTimers();
    void UpdateGoRightHint();
    void SetDriver(CarTolk::StateType state);
    static void Switch(const Ref<Object>& optionalPart, bool isOn);
    static void PlaySound(const AudioClip& clip);
    static void PlayAnySound(const List<AudioClip>& clips);
    static void PlayLoopSound(const AudioClip& clip);
    static void StopLoopSound();
    static bool IsLoopSoundPlaying();
    static bool IsInLockedFight();
    static bool IsSkillLessonOpen();

    // PlayerContent.cpp
    void OnLoaded(const Json& source) override;

    // PlayerStates.cpp
    bool CanEnter(StateEnum next) const { return TakesRequests(next) && StateAccepts(next); }
    bool TakesRequests(StateEnum next) const;
    bool StateAccepts(StateEnum next) const;
    bool IsInSkillState() const;
    void LeaveState(StateEnum next);
    void EnterState(StateEnum next);
    void RunEntryWork(StateEnum next);
    void EnterAttack();
    void EndAttack();
    void SetAttackPose(AttackPose pose);
    void PlayGuns(std::string_view clip);
    void ShowAttackEffects(bool isOn);
    void EnterHardHurt();
    void EnterSkill();
    void EnterSkillPre();
    void WatchState();
    bool IsOwnClipPlaying() const;
    bool HasOwnClipEnded() const;
    void FollowEndedClip();
    void WatchMove();
    void WatchAttack();
    void WatchSkill();
    void WatchSpecialAttack();
    void WatchDriveIn();
    void WatchFlyAway();

    // PlayerControls.cpp
    void SetCheckKeyboard();
    void Drive(bool isRight);
    void Halt();
    bool IsHeldAhead() const;
    void FaceBack();
    /// Whether every actor in view that the gun could shoot stands behind the tank on the road, and one does.
    bool IsOnlyBehindToShoot() const;
    bool CanUseSkill() const;
    bool CanStartSpecialAttack() const;
    void SetControlSpecialAttack();
    bool IsBusy() const;
    void SetShowSkillMove(bool IsUp);
    Vec3 SkillPlace() const;

    // PlayerAiming.cpp
    void checkAttackSkyEnemy();
    bool IsClose(const Biont& biont) const;

    /// How far a point lies ahead of the tank's body centre along the road.
    float AheadOnTheRoad(Vec3 point) const;
    bool IsAtBossFront() const;
    bool IsAtStartDoor() const;
    /// Where, along z, the view ends ahead of the tank: at its right edge, or short of it at the first of the HUD's
    /// buttons along that edge at the tank's height, as the plane's skill stands there.
    float FreeViewEndZ() const;
    void getAttackI();
    void SetAttackGunRotation();

    // PlayerDamage.cpp
    bool IsImmune() const;
    void React(HurtType hurtType, float seconds);
    void EndStun();
    void DropStun();
    void FinishDying();
    Routine HoldForWin();

    // PlayerTransformation.cpp
    void PlayMergeMovie();
    void BeginTransformation(const List<Ref<Object>>& oldParts, const List<Ref<Object>>& newParts, Vec3 newScale);
    void FinishTransformation(const List<Ref<Object>>& oldParts, const List<Ref<Object>>& newParts);
    Vec3 AsFacing(Vec3 bodyScale) const;
    void CheckTransform();
    bool CanBecomeRobot() const;
    bool AwaitsMergeLesson() const;
    void UpdateTrialCountdown();
    void CheckCarKey();
    bool IsTransforming() const { return BeTransformRobotAni || BeTransformCarAni; }
    bool IsMergedMech() const { return id == kRacerId && curDragonGodState == LongShenState::机甲; }

    /// The robots that send the plane away and stay where they are for their skill.
    bool HasRobotSkill() const { return BeTransformRobot && id != kDragonId; }

    Vec3 capsuleColliderCenterV3;
    Vec3 lastPositonV3;
    Quat initGun2Quate;
    Ref<Biont> autoAttackBiont;      // the nearest actor in front, which may be in the way
    Ref<Biont> minDistanceSkyBiont;  // the nearest flying one
    float curStunTime = 0;
    float debuffTm = 0;
    float CurStayTm = 0;
    float curSpecialPoseDelayTM = 0;
    std::optional<float> tryRobotTM = 0.8f;  // until a dragon on trial shows its robot, which it does once
    int handedOverHp = 0;                    // from the other form; it outweighs the saved value
    bool isCanPlayHurtAC = true;
    bool isAttackFire = false;  // the special attack's object has yet to be shown
    bool isReversalY = false;
    bool isNeedSpecialAni = false;
    bool isMerging = false;  // the movie is playing
    bool beChangeRoleInGameRun = false;
    bool hasStarted = false;
};

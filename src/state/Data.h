#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateRef.h"
#include "state/RoleType.h"

class Biont;
class Enemy;
class IAttract;
class MonsterFlag;
class Pool;
struct LGameEvent;
struct LogData;
enum class BiontType;
enum class PayTypeEnum;

/// What the whole game shares: the chosen chapter and roles, their statistics, and the level being played.
class Data : public Component {
public:
    using Action = std::function<void()>;

    /// The stored hit points of one role.
    struct SavePlayer {
        int Hp = 0;
        int MaxHp = 0;
        int beTry = 0;  // 1 once a tank has been tried
    };

    /// The statistics of one role. A value at level L is its base plus L steps.
    struct PlayerProperty {
        struct SkillProperty {
            float SkillCD = 0;  // seconds
            AudioClip SkillAudioClip;
        };

        std::string Name;
        int BaseHp = 0;
        int HpAddWithLevel = 0;
        int BaseDamage = 0;
        int DamageAddWithLevel = 0;
        int ColliderDamage = 0;  // of ramming
        int ColliderDamageAddWithLevel = 0;
        float MinDamagePercent = 1;  // a hit is drawn between these fractions of the attack
        float MaxDamagePercent = 1;
        int MaxAngry = 0;           // the rage that the special attack needs
        int AngleAddWithCombo = 0;  // rage for each hit of a combo
        List<SkillProperty> SkillPropertys;
        float transfromCD = 0;  // seconds between changes of form

        int HpAt(int level) const { return BaseHp + level * HpAddWithLevel; }
        int DamageAt(int level) const { return BaseDamage + level * DamageAddWithLevel; }
        int ColliderDamageAt(int level) const { return ColliderDamage + level * ColliderDamageAddWithLevel; }
    };

    /// An event without arguments. Each component has one action in it, which goes with the component.
    class ItemChange {
    public:
        void Add(Component& listener, Action action);
        void Remove(Component& listener);
        void operator()();

    private:
        List<std::pair<Ref<Component>, Action>> listeners;
    };

    static constexpr int ChapterMaxNum = 26;
    static constexpr int MaxPlayer = 6;
    static constexpr int MaxFollowC = 7;
    static constexpr int OrvuGiftCount = 5;   // tanks in the first hero's pack
    static constexpr int BimiGiftCount = 5;   // planes in the second hero's pack
    static constexpr int DragonID = 4;        // a tank index
    static constexpr int XunKaiSaiCheID = 5;  // the crossover tank
    static constexpr int XunKaiFeiJiID = 6;   // the crossover plane
    static constexpr const char* RECORD_MAXLEVELID = "CURMAXLEVELID";
    static constexpr const char* RECORD_MAXLEVELTYPE = "CURMAXLEVELTYPE";

    static inline Ref<Data> self;

    // Set by content

    int BossLevel = 25;               // the chapter index of the boss challenge
    int maxVideoChanllengeCount = 4;  // its retries a day
    Ref<Object> uiHurtNumObj;
    Ref<Object> uiCriticalHurtNumObj;
    Ref<Object> BiontHpObj;
    Ref<Object> PlayerDialogue;
    Ref<Object> FlyDialogObj;
    Ref<Object> FlyModelChangeAni;
    Ref<Object> RepairAni;
    Ref<Object> ChangeRoleAni;
    List<TemplateRef> UiRole_Tank;  // the menus' models, by role index
    List<TemplateRef> UiRole_Plane;
    List<Ref<Object>> deadLines;  // a dying enemy shows one of these
    List<PlayerProperty> PlayerPropertys;
    List<PlayerProperty> FollowCPropertys;
    Vec4 ObjOutCameraRectV4{30, -30, -10, 30};  // the margins of Tool::CheckInCameraRect
    bool isDirectStart = false;                 // a level was started without the menus

    // Handed in or looked up at start-up

    Ref<Pool> objectPool;
    Ref<Pool> uiPool;
    Ref<Pool> pathPool;
    int playerLayer = 0;
    int enemyLayer = 0;
    int sceneLayer = 0;
    LayerMask playerLayerMask;
    LayerMask enemyLayerMask;
    LayerMask sceneLayerMask;

    // Stored by SetSaveData

    int selectChapterI = 0;
    int curPlayerI = 0;
    int curFollowCI = 0;
    bool beGiftYSQPayment = false;   // the red-packet pack has to be paid for
    int saveGiftYSQPassChapter = 0;  // the chapter at which it is offered again
    int saveGetGiftYSQFree = 0;      // how often it was taken for free
    bool beLogin360 = false;
    bool isSimulateSpecialUser = false;

    // Stored by GameDataSave

    List<int> chapterStars = List<int>(ChapterMaxNum);
    List<SavePlayer> _savePlayers = List<SavePlayer>(MaxPlayer);
    List<SavePlayer> _saveFollowC = List<SavePlayer>(MaxFollowC);

    // The menus

    bool beChangeRole1 = false;  // a pack was bought: the tank screen turns to the best tank
    bool beChangeRole2 = false;  // the same for planes
    bool CanClick = true;
    ItemChange ItemChangedHandler;  // diamonds, coins or energy have changed

    // The level being played

    bool beGameRunning = false;
    bool isGameWin = false;
    bool isGameOver = false;  // left for the menus, whether won or lost
    bool isAttackMode = false;
    bool isPlayerTrunX = false;  // the level has turned a corner and runs along x
    bool beFlyModel = false;
    bool beBtnDisable = false;
    bool IsPlayerInSkill = false;
    bool isNonShowHpTF = false;     // health bars are hidden
    bool BeBossComeCamera = false;  // a boss's entrance holds the camera
    int tryLastPlayerI = -1;        // the roles that trial ones have replaced; -1 for none
    int tryLastFollowCI = -1;
    int curReviveNum = 0;
    float passGameUseTime = 0;
    float curAttakEnemyNum = 0;
    float curAttackBossNum = 0;
    List<Ref<Biont>> curGroundEnemyBionts;
    List<Ref<Biont>> curSkyEnemyBionts;
    List<Ref<Biont>> curCages;
    List<Ref<Biont>> curDestroyObj;
    List<Ref<IAttract>> attracts;
    std::map<int, Ref<MonsterFlag>> d_FlagMonster;
    int curFlagNum = 0;  // the number of the latest captain

    // The endless mode

    bool endlessMode = false;
    bool beEndLessBoss = false;
    int EndLessBossWave = 0;
    int EnterEndLessModelNum = 0;  // runs since the launch
    List<int> endLessRewardItemData = List<int>(3);

    void SetLoadData();
    void SetSaveData();

    /// Loads the story's flags, once their manager exists. Until then SetSaveData leaves the stored ones alone.
    void LoadDialogFlags();

    void RegisterItemCountChanged(std::function<void(int itemId, int nums, const LogData* logData)> callback);
    void ItemChangedEvent(int itemId, int nums, const LogData* logData);

    /// Game time, or real time if the game is paused when the wait begins.
    Routine GameDelayTime(float delaytime);

    /// Real time.
    Routine ClickDelayTime(float delaytime);

    /// The click gate: true at most once in half a second.
    bool beCanClick();

    /// Grants what a redeem code or a gift names (type, item, count), and answers the text to show.
    std::string ShowKeyAchieve(const List<std::string>& data);

    // Roles

    static int RoleCount(RoleType roleType) { return roleType == RoleType::T_Tank ? MaxPlayer : MaxFollowC; }
    int RoleInUse(RoleType roleType) const { return roleType == RoleType::T_Tank ? curPlayerI : curFollowCI; }
    const PlayerProperty& PropertyOf(RoleType roleType, int roleI) const;
    SavePlayer& SaveOf(RoleType roleType, int roleI);

    void UpdateLvRoleHp(RoleType roleType, int roleI, bool beUpLv);

    /// Stores the hit points of the roles in play, unless they are on trial.
    void UpdateGamePlayRoleHp();

    /// The lowest and the highest owned index; 0 if there is none.
    int GetRoleILock(RoleType roleType) const;
    int GetBestRole(RoleType roleType) const;

    /// The role that a result screen offers.
    Role getSettlePushRole(int index) const;

    /// Replaces the plane in play by a trial one.
    void CreatNewPlane(int id);

    // Buying and levelling. A failure shows a prompt; `failAction` is never called.

    void unLockGameRoleBuy(RoleType roleType, int roleI, Action successAction = {}, Action failAction = {});
    void upLVGameRoleBuy(RoleType roleType, int roleI, bool beFree, Action successAction = {}, Action failAction = {});
    void NormalUplevel(RoleType roleType, int roleI, bool beFree, PayTypeEnum costType, int costnums, int roleItemID,
                       Action successAction = {}, Action failAction = {}, bool isVideoFalse = false);
    void maxLVGameRoleBuy(RoleType roleType, int roleI, Action successAction = {}, Action failAction = {});
    void UPRoleLv(RoleType roleType, int roleI, bool beMax);

    /// Redraws the role screens that are open.
    void ShowUpdateUI();

    // The level's lists

    void SetEnemyTarget();
    void setAllEnemyDead();

    /// The live ground enemies of that kind or, if there are none, the flying ones.
    List<Ref<Enemy>> GetEnemyByType(BiontType biontType) const;

    void setFlagMonster(int flagNum, Ref<MonsterFlag> enemy);
    Ref<MonsterFlag> getFlagMonster(int flagNum) const;
    void ClearFlagMonsterDir();
    void AddToAttract(Ref<IAttract> attract);
    void RemoveFromAttract(Ref<IAttract> attract);

    /// The level of this chapter's enemies.
    int GetChapterLv() const;

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void Start() override;

    void OnItemCountChanged(Referable* sender, const LGameEvent& evt);
    Routine ReopenClickGate();
    int RoleToPush(RoleType roleType) const;

    /// One level up, and then `then`.
    Action RaiseLevel(RoleType roleType, int roleI, Action then);

    List<std::function<void(int, int, const LogData*)>> itemCountListeners;
    bool areDialogFlagsLoaded = false;
};

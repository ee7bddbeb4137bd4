#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "flow/chapters/ChapterContrl.h"

class BossHp;
class GameDoubleHit;
class GoRight;
class Image;
class Joystick;
class TaskShow;
enum class HitAniType;
enum class TeachEnum;

/// The HUD over a running level. Showing it begins the level's bookkeeping, and hiding it ends that.
class GamePanel : public Component {
public:
    static constexpr auto panelName = "GamePanel";

    // The indices of playerSkillBtn.
    static constexpr int kTankSkill = 0;
    static constexpr int kPlaneSkill = 1;
    static constexpr int kFlySkill = 2;
    static constexpr int kTransform = 3;
    static constexpr int kSkillButtonCount = 4;

    static inline Ref<GamePanel> self;

    // Set by content

    Ref<Object> nomalPanel;     // the controls on the ground
    Ref<Object> flyShootPanel;  // what the sky shows in their place
    Ref<Joystick> joystick;
    Ref<Object> attackBtn;
    List<Ref<Object>> playerSkillBtn;
    List<Ref<Image>> playerSkillCDTmImage;  // their covers
    Ref<Object> skillTipAni;                // sits on a skill that is ready
    Ref<Object> transformBar;
    Ref<Object> pauseObj;         // the pause button
    Ref<Object> stopPanel;        // the pause dialog
    Ref<Object> backMainMenuTip;  // its confirmation
    Ref<TaskShow> taskShow;
    Ref<Object> taskTopShow;
    Ref<GameDoubleHit> gameDoubleHit;
    Ref<GoRight> goRightAni;
    Ref<BossHp> bossHp;
    Ref<Object> BossComePanel;
    AudioClip BossComeAudio;
    List<Ref<Object>> banners;  // what the pause dialog's veil would let show through: the missions' and the sky's
    float minSkillCD = 0;       // seconds
    float attackBtnCD = 1;      // seconds between two looks at the attack button

    // The seconds left of each skill's cooldown. The buttons use entry 0; writing 0 there makes a skill ready.

    List<float> playerSkillIsInCD;
    List<float> followCSkillIsInCD;
    List<float> followCFlyShillIsInCD;

    bool beTeachMove = false;      // the move lesson is running, so the stick refuses to go left
    bool beTeachFlySkill = false;  // the fly-skill lesson was completed in this level

    /// The HUD's object, which is made if need be.
    static Object& FindPanel();
    static void OpenPanel();

    /// Pops the newest back action, which is a result panel's own when that panel closes the HUD.
    static void ClosePanel();
    static bool bePanelActive();

    /// Takes the HUD off the screen, or brings it back, in the middle of a level that goes on.
    void SetAside(bool aside);

    /// Gives the player his own tank and plane again after a trial of others.
    static void TakeBackTrialRoles();

    // What the level reports

    /// Every way of winning ends here.
    void showGameWin();
    void showBossHp(int hp, int MaxHp, int AllMaxHp, ChapterBossEnum bossEnum);
    void SetShowBossCome();
    void showHitAni(HitAniType aniType, const AudioClip& clip);
    void showGoRightAni(bool show);
    void setStartTaskAni();
    void showAnimalWavesNear(int wavenums, int maxwave);

    /// Switches to the sky's layout, whatever the flag says.
    void SetFlyPanel(bool befly);
    void SetFlyStart();
    void SetFlyBossComeWarn();

    // The controls

    /// Reads the cooldowns of the roles in use, and makes every skill ready.
    void GetSkillCD();
    void ShowTransfromBtn();

    /// Lets go of the stick.
    void SetJoySticMove();

    /// Takes away the finger that points an idle beginner to the stick.
    void SetFreeTeachClose();

    /// Whether that skill button has cooled down.
    bool IsReady(int button) const;

    void AttackBtnDown();
    void AttackBtnUp() { isAttackBtnDown = false; }
    void SetReleaseSkills(int i);
    void SetFollowCReleaseSkills(int i);
    void SetFlySkill();
    void TransformPlayer();

    // Pausing and leaving

    /// Adds a pause without the dialog. The caller releases it.
    void PauseGame();

    /// The pause dialog for a game that has lost the focus, unless something else holds the screen.
    void FoucsStopGame();
    /// Once all sound is given back, as the window comes back: an open pause dialog hushes its music and voices again.
    void KeepPauseHushed();
    void stopGame();
    void continueGame();

    /// Asks whether to give the level up.
    void reStartGame();
    void GoBackCapter();

    /// Releases the dialog's pause, and lets the music be heard again.
    void ClosePauseDialog();

    /// Hides the pause dialog's veil and card while its confirmation lies over it, or shows them again. The dialog
    /// stays open and keeps its pause.
    void SetPauseDialogCovered(bool isCovered);

private:
    int backTicket = 0;  // of the back action it holds, or 0
    friend Registration<GamePanel>;

    // GamePanel.cpp
    void OnLoaded(const Json& source) override;
    void OnCreate() override { self = this; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void BeginLevel();

    /// The back key: it answers the pause dialog or its confirmation as their staying buttons do, and else pauses.
    void OnBackKey();

    /// The banners, such as the goal card that opens a chapter or the sky's start, stand hidden while the pause dialog
    /// is shown: through its veil they would show round its card and over its title.
    void SetBannersShown(bool isShown);
    void ResetLayout();
    void BeginStory();
    static void EndLevel();
    static bool IsSceneStart();
    static bool IsLessonSet();
    static void SetHushed(bool isHushed);

    /// Answers whether that lesson was being shown.
    static bool EndLesson(TeachEnum step);
    static void EndControlLesson();

    // GamePanelControls.cpp
    void ShowTaughtButtons();
    void UpdateStick();
    void UpdateAttack();
    void UpdateFreeTeach();

    // GamePanelSkills.cpp
    void UpdateSkills();
    void CoolDown(int button, float& remaining, float length);
    void UpdateTransformCover();
    void StartCooldown(int button, float& remaining, float length);
    void UpdateSkillTip();
    void ChooseSkillTip();
    void MoveSkillTip(int button);
    void SetTransformFrozen(bool isFrozen);

    // The full cooldowns, in seconds.
    List<float> playerSkillCD;
    List<float> followCSkillCD;
    List<float> followCFlySkilCD;
    float recordTransfromCD = 1;

    float curTransfromCD = 0;
    bool notShowTransformCD = false;  // the merged mech cannot change back, so its cover stays full

    bool beShowSkillTipAni = false;
    int tipSkillIndex = kTankSkill;
    float showSkillTipAniTime = 0;  // seconds until the tip moves on

    bool isAttackBtnDown = false;
    float tempAttackBtnCD = 0;

    bool beShowFreeTeach = false;
    float freeTeachDelayTime = 0;  // seconds of standing still

    bool beGameWinAni = false;  // the chapter's win has been handled
    bool isAside = false;
};

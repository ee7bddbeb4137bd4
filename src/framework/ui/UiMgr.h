#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"

class Camera;
class PanelLoading;
class PanelShowTips;

/// Finds and makes the panels under the UI canvas, serves the back key, and silences the game when it loses the focus.
class UiMgr : public Component {
public:
    using Action = std::function<void()>;
    using CreatPackageCallBack = std::function<void(Object& item, int index)>;

    enum class DialogueType { Player, FollowT, FollowC, Enemy };
    enum class DialogueEnum { StartDia, EndDia, BossDia, TriggerDia };

    /// The digit sets of SpriterNumberMgr.
    enum class NumSpriteEnum {
        Yellow,
        Red,
        White,
        Green,
        CoinsNum,
        RMBNum,
        LevelNum,
        LvNum,
        HurtNum,
        PowerNum,
        RMB_YellowNum,
        HeartNum,
        BossHp,
        WaveNum,
        HitNum,
        TargetNum,
        ChapterNum,
        RMB_Blue,
        DistanceNum,
        EndLessWaveNum,
        EndLessWaveNum1,
    };

    /// What one role calls out with its skills.
    struct SkillAudio {
        List<AudioClip> audioClips;
    };

    /// One line of a conversation.
    struct DialogueOfRole {
        DialogueType speaker = DialogueType::Player;
        std::string word;
    };

    static inline Ref<UiMgr> self;

    Ref<Object> uiCanvas;
    Ref<Camera> UICamera;
    Ref<PanelLoading> panelLoading;
    Ref<PanelShowTips> panelShowTips;
    Ref<Object> mapBackGround;  // behind the chapter map; may be empty
    Ref<Object> mapBG;          // the part of it that moves with the map
    List<SkillAudio> playerSkillAudios;
    AudioClip gameBgAudio;
    AudioClip BossBgAudio;
    List<Sprite> cardIconList;
    List<Sprite> itemIconList;
    List<Sprite> partnerIconList;
    List<Sprite> levelIconList;

    /// What the back key does for one shown panel, and the ticket of whoever put it there.
    struct BackAction {
        int ticket = 0;
        Action run;

        void operator()() const { run(); }
    };

    bool isOriresolution = true;   // the screen is at least as wide as 16:9
    List<BackAction> PanelAction;  // the back key runs the last one
    int backKeyHolders = 0;        // windows in front of the whole game, which answer the back key themselves

    /// The canvas's child of that name, or else a new copy of that panel; empty if there is no such panel. A copy is
    /// not found again, so the caller keeps it.
    Ref<Object> GetPanel(std::string_view panelName);

    /// The second way to open a panel, which remembers its copies. Only the next two operations know of them.
    void OpenPanel(const std::string& panelName, const Action& beforeEvent = {}, bool isBounce = false);
    void HidePanel(const std::string& panelName);
    bool IsPanelOpen(const std::string& panelName) const;

    /// Puts a back action on top, and gives the ticket that takes that action off again.
    int PushPanelAction(Action back);

    /// Takes off the action of that ticket, wherever it lies by now, and clears the ticket. A panel that closes out of
    /// turn so takes its own action and leaves those of the panels above it. A cleared ticket takes nothing.
    void RemovePanelAction(int& ticket);

    /// Queues a toast: short for panelShowTips->ShowWordTips.
    static void Toast(std::string word);

    /// Takes all toasts off the screen. Safe while the program ends.
    static void ClearToasts();

    /// Greys the images on and below an object.
    static void setShadowColor(Object& root);

    /// Adds `needCount` copies of an item, numbered from `startPos`, to a grid, and then fits the grid.
    static void CreatPackage(const Object& childItem, Object& childParent, int startPos, int needCount, int lineCount,
                             float ratio, float defaultHeight, const std::string& childName,
                             const CreatPackageCallBack& callback = {});

    /// Grows a grid of `lineCount` columns to hold its cells, and moves it down by `ratio` of what it has grown.
    static void FixPackage(Object& childParent, int childCount, int lineCount, float ratio, float defaultHeight);

    /// The last icon of that name, with or without its folder; the empty sprite if there is none.
    Sprite GetCardIcon(std::string_view iconName) const;
    Sprite GetItemIcon(std::string_view iconName) const;
    Sprite GetPartnerIcon(std::string_view iconName) const;

    /// Levels count from 1.
    Sprite GetLevelIcon(int level) const { return levelIconList[level - 1]; }

    /// True RESUMES the sound. False silences it, and pauses a running level.
    void PaseGame(bool isResumed);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;

    Ref<Object> CreatePanel(std::string_view panelName);
    void PressBack();
    void HearNotice(bool& heard, bool& heardOther, bool isResumed);

    int lastTicket = 0;  // of the newest back action

    std::map<std::string, Ref<Object>> PanelList;
    int chaptersDueFrame = 0;  // when the chapter map is to be made, if it is not yet

    // Focus and pause notices come in pairs, of which only the first counts.
    bool isPase = false;
    bool isFoucs = false;
};

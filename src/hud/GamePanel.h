#pragma once

#include "engine/scene/Component.h"
#include "flow/chapters/ChapterContrl.h"

class AudioClip;
class Joystick;
enum class HitAniType;

/// The HUD over a running level.
class GamePanel : public Component {
public:
    static inline Ref<GamePanel> self;

    Ref<Object> nomalPanel;
    Ref<Object> flyShootPanel;
    Ref<Object> taskTopShow;
    Ref<Object> pauseObj;
    Ref<Joystick> joystick;
    List<Ref<Object>> playerSkillBtn;  // the tank's skill, the plane's, the fly skill, the transformation

    bool beTeachMove = false;
    bool beTeachFlySkill = false;

    /// The HUD's object, which is made if need be.
    static Object& FindPanel();
    static void OpenPanel();
    static void ClosePanel();
    static bool bePanelActive();
    void showGameWin();
    void showBossHp(int hp, int MaxHp, int AllMaxHp, ChapterBossEnum bossEnum);
    void SetShowBossCome();
    void showHitAni(HitAniType aniType, const AudioClip& clip);
    void showGoRightAni(bool show);
    void setStartTaskAni();
    void showAnimalWavesNear(int wavenums, int maxwave);
    void GetSkillCD();
    void ShowTransfromBtn();
    void SetJoySticMove();
    void PauseGame();
    void FoucsStopGame();
    void AttackBtnUp();
    void SetFreeTeachClose();

private:
    void OnCreate() override { self = this; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

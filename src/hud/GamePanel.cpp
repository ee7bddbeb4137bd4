// A level's beginning and end, what it reports, and the pause dialog.

#include "hud/GamePanel.h"

#include "enemies/fly/SpecialEnemy.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyRunPanel.h"
#include "flow/story/PanelStoryDialog.h"
#include "flow/story/StoryDialogMgr.h"
#include "flow/teach/PanelTeach.h"
#include "flow/video/VideoPlayManager.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"
#include "hud/LevelExit.h"
#include "hud/missions/TaskShow.h"
#include "hud/relive/PanelGameRelive.h"
#include "hud/results/PanelEndLessSettle.h"
#include "hud/results/PanelGameFail.h"
#include "hud/widgets/BossHp.h"
#include "hud/widgets/GameDoubleHit.h"
#include "hud/widgets/GoRight.h"
#include "player/plane/FollowC.h"
#include "player/tank/Joystick.h"
#include "player/tank/Player.h"
#include "services/channels/LSDKManager.h"
#include "shop/roles/PanelTryUseRole.h"
#include "shop/store/PanelGameShop.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

REGISTER(GamePanel, Component,
         FIELDS(nomalPanel, flyShootPanel, joystick, attackBtn, playerSkillBtn, playerSkillCDTmImage, skillTipAni,
                transformBar, pauseObj, stopPanel, backMainMenuTip, taskShow, taskTopShow, gameDoubleHit, goRightAni,
                bossHp, BossComePanel, BossComeAudio, banners, minSkillCD, attackBtnCD),
         STATE(self, playerSkillIsInCD, followCSkillIsInCD, followCFlyShillIsInCD, curTransfromCD, tipSkillIndex),
         CALLS(OpenPanel, AttackBtnDown, AttackBtnUp, SetReleaseSkills, SetFollowCReleaseSkills, SetFlySkill,
               TransformPlayer, stopGame, continueGame, reStartGame, showGameWin, SetShowBossCome, setStartTaskAni,
               showAnimalWavesNear, showGoRightAni, SetFlyPanel));

namespace {

constexpr int kNoTrial = -1;
constexpr int kEndlessStory = -1;  // in place of a chapter index
constexpr int kEndlessBossBars = 10;
constexpr float kStoryDelay = 0.1f;

void TakeBack(int& current, int& own) {
    if (own != kNoTrial && own != current) {
        current = std::exchange(own, kNoTrial);
    }
}

void PlayButtonSound() {
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Btn_Back);
}

}  // namespace

Object& GamePanel::FindPanel() {
    if (!self) {
        self = UiMgr::self->GetPanel(panelName)->Get<GamePanel>();
    }
    return self->Owner();
}

void GamePanel::OpenPanel() {
    Object& panel = FindPanel();
    self->isAside = false;
    panel.Show();
}

void GamePanel::ClosePanel() {
    FindPanel().Hide();
    if (std::exchange(self->isAside, false)) {
        EndLevel();
    }
}

bool GamePanel::bePanelActive() {
    return self && self->Owner().IsShown();
}

void GamePanel::SetAside(bool aside) {
    if (aside && Owner().IsShown()) {
        isAside = true;
        Owner().Hide();
    } else if (!aside && isAside) {
        Owner().Show();
        isAside = false;
    }
}

void GamePanel::TakeBackTrialRoles() {
    Data& data = *Data::self;
    TakeBack(data.curPlayerI, data.tryLastPlayerI);
    TakeBack(data.curFollowCI, data.tryLastFollowCI);
}

void GamePanel::OnLoaded(const Json& source) {
    if (playerSkillBtn.Count() != kSkillButtonCount || playerSkillCDTmImage.Count() != kSkillButtonCount) {
        source.Fail("the HUD needs four skill buttons and four covers");
    }
}

void GamePanel::OnEnable() {
    backTicket = UiMgr::self->PushPanelAction(Guarded([this] { OnBackKey(); }));
    if (!isAside) {
        BeginLevel();
    }
}

void GamePanel::OnDisable() {
    if (!isAside && Data::self) {
        EndLevel();
    }
    if (UiMgr::self) {
        UiMgr::self->RemovePanelAction(backTicket);
    }
}

void GamePanel::BeginLevel() {
    ResetLayout();
    GetSkillCD();
    beGameWinAni = false;
    beTeachMove = false;
    beTeachFlySkill = false;
    SpecialEnemy::ShowShoesAudioNum = 0;
    SoundEffectMgr::self->SetPlayBgAC(UiMgr::self->gameBgAudio);

    Data& data = *Data::self;
    data.tryLastPlayerI = kNoTrial;
    data.tryLastFollowCI = kNoTrial;
    data.curReviveNum = 0;
    data.passGameUseTime = 0;
    if (!IsSceneStart()) {
        BeginStory();
    }
    data.beBtnDisable = true;  // until the tank has driven in
    data.beGameRunning = true;
    if (data.endlessMode) {
        ++data.EnterEndLessModelNum;
    }
    data.EndLessBossWave = 0;
}

void GamePanel::ResetLayout() {
    flyShootPanel->Hide();
    nomalPanel->Show();
    taskShow->Owner().Show();
    BossComePanel->Hide();
    bossHp->Owner().Hide();
    goRightAni->showGoRight(false);
    skillTipAni->Hide();
    SetTransformFrozen(false);
    ShowTransfromBtn();
    ShowTaughtButtons();
}

void GamePanel::BeginStory() {
    if (StoryDialogMgr::self) {
        StoryDialogMgr::self->SetInit();
    }
    if (Data::self->endlessMode) {
        PanelStoryDialog::OpenPanel(kEndlessStory, DialogPath::Path_EndLessStart);
        return;
    }
    After(kStoryDelay, [] { PanelStoryDialog::OpenPanel(Data::self->selectChapterI, DialogPath::Path_ChapterStart); });
}

void GamePanel::EndLevel() {
    PanelTeach::Dismiss();
    TakeBackTrialRoles();
    Data::self->beGameRunning = false;
    Data::self->endlessMode = false;
}

bool GamePanel::IsSceneStart() {
    return CameraMgr::self && CameraMgr::self->isSceneStart;
}

bool GamePanel::IsLessonSet() {
    return PanelTeach::self && PanelTeach::self->teachEnum != TeachEnum::Teach_Null;
}

void GamePanel::EndControlLesson() {
    // A lesson on the HUD's controls waits for a press that a won level no longer takes.
    using enum TeachEnum;
    for (const TeachEnum step : {Teach_Move, Teach_Attack, Teach_Tank1_Skill, 迅铠合体机甲, Teach_FlyModelSkill}) {
        if (PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == step) {
            PanelTeach::Dismiss();
        }
    }
}

bool GamePanel::EndLesson(TeachEnum step) {
    if (!PanelTeach::bePanelActive() || PanelTeach::self->teachEnum != step) {
        return false;
    }
    PanelTeach::self->SetEndTeach(step);
    return true;
}

void GamePanel::Update() {
    if (!Player::self) {
        return;
    }
    UpdateStick();
    UpdateAttack();
    UpdateSkills();
    if (!Data::self->isGameWin && !Data::self->isGameOver) {
        Data::self->passGameUseTime += Time::Delta();
    }
    if (!IsSceneStart()) {
        UpdateFreeTeach();
    }
}

void GamePanel::showGameWin() {
    WDebug::WLog("win");
    Data& data = *Data::self;
    const bool isStoryChapter = !data.endlessMode && data.selectChapterI != data.BossLevel;
    if (isStoryChapter) {
        if (std::exchange(beGameWinAni, true)) {
            return;
        }
        data.isGameWin = true;
        ChapterMgr::self->GameStart = false;
        if (FollowC::self) {
            FollowC::self->SetFlyControl(false);
        }
    }
    EndControlLesson();
    taskShow->showGameWinAni();
    data.UpdateGamePlayRoleHp();
    data.beBtnDisable = true;
    WDebug::WLog("玩家失控_GamePanel");
    Player::self->IsDisControl = true;
    SetJoySticMove();
}

void GamePanel::showBossHp(int hp, int MaxHp, int AllMaxHp, ChapterBossEnum bossEnum) {
    bossHp->showBossHp(hp, Data::self->endlessMode ? AllMaxHp / kEndlessBossBars : MaxHp, AllMaxHp, bossEnum);
}

void GamePanel::SetShowBossCome() {
    BossComePanel->Show();
    SoundEffectMgr::self->SetPlayEffectAC(BossComeAudio);
}

void GamePanel::showHitAni(HitAniType aniType, const AudioClip& clip) {
    gameDoubleHit->showHitAni(aniType);
    SoundEffectMgr::self->SetPlayEffectAC(clip);
}

void GamePanel::showGoRightAni(bool show) {
    goRightAni->showGoRight(show);
}

void GamePanel::setStartTaskAni() {
    taskShow->setStartTask();
}

void GamePanel::showAnimalWavesNear(int wavenums, int maxwave) {
    taskShow->showAnimalWavesNear(wavenums, maxwave);
}

void GamePanel::SetFlyStart() {
    flyShootPanel->Get<FlyRunPanel>()->SetShowFlyStart();
}

void GamePanel::SetFlyBossComeWarn() {
    flyShootPanel->Get<FlyRunPanel>()->SetShowBossComeWarn();
}

void GamePanel::PauseGame() {
    // The stick is kept: held through the pause, it drives on after it, as the keys do. Let go meanwhile, the pointer
    // still tells it.
    TimeScale::SetPause(true);
}

void GamePanel::FoucsStopGame() {
    // Giving up an endless run shows its settle screen before the level is over.
    const bool isCovered = PanelTryUseRole::bePanelActive() || PanelGameShop::bePanelActive() ||
                           PanelGameFail::bePanelActive() || PanelGameRelive::bePanelActive() ||
                           PanelEndLessSettle::bePanelActive() || VideoPlayManager::isVideoing;
    if (!isCovered && !Data::self->isGameOver) {
        stopGame();
    }
}

void GamePanel::KeepPauseHushed() {
    if (stopPanel->IsActive()) {
        SetHushed(true);
    }
}

void GamePanel::stopGame() {
    const bool isWrecked = Player::self && Player::self->curStateType == Player::StateEnum::Dead;
    // While a result screen leaves the level, the back key still leads here.
    const bool isLocked = Data::self->beBtnDisable || Data::self->isGameOver;
    if (beGameWinAni || IsLessonSet() || stopPanel->IsActive() || isWrecked || isLocked) {
        return;
    }
    PlayButtonSound();
    stopPanel->Show();
    SetBannersShown(false);
    PauseGame();
    SetHushed(true);
    if (const Ref<LSDKManager> store = LSDKManager::Instance(); store && store->sdkInstance) {
        store->sdkInstance->OnGamePause();
    }
}

void GamePanel::OnBackKey() {
    if (backMainMenuTip->IsActive()) {
        PlayButtonSound();
        backMainMenuTip->Hide();
    } else if (stopPanel->IsActive()) {
        continueGame();
    } else {
        stopGame();
    }
}

void GamePanel::continueGame() {
    PlayButtonSound();
    ClosePauseDialog();
}

void GamePanel::ClosePauseDialog() {
    stopPanel->Hide();
    SetBannersShown(true);
    TimeScale::SetPause(false);
    SetHushed(false);
}

void GamePanel::SetBannersShown(bool isShown) {
    for (const Ref<Object>& banner : banners) {
        banner->GetOrAdd<CanvasGroup>()->alpha = isShown ? 1 : 0;
    }
}

void GamePanel::SetPauseDialogCovered(bool isCovered) {
    for (const Ref<Object>& part : stopPanel->Children()) {
        part->SetActive(!isCovered);
    }
}

void GamePanel::reStartGame() {
    PlayButtonSound();
    backMainMenuTip->Show();
}

void GamePanel::GoBackCapter() {
    ChapterMgr::self->GameStart = false;
    Run(LevelExit::StartGoBackCapter(ClosePanel));
}

void GamePanel::SetHushed(bool isHushed) {
    SoundEffectMgr& sound = *SoundEffectMgr::self;
    if (sound.beAllSoundPlay) {
        const float volume = isHushed ? 0.0f : 1.0f;
        sound.SetBgAudioVolume(volume);
        sound.SetSpeakAudioVolume(volume);
    }
}

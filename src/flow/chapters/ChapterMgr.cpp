/*
 * Starts levels and keeps count while they are played. A level begins either through
 * loadGameLevel, behind the loading screen, or through Start, when the game was launched straight
 * into a scene. Both ways run SetInitData, which clears the last level's state here and in Data
 * and reads the chapter from Data::selectChapterI, so that index must be set first. While
 * GameStart holds and the game is not over, Update runs down the combo and the time limit, and
 * SetEnemyComboNum adds the enemies that leave play.
 */
#include "flow/chapters/ChapterMgr.h"

#include "engine/reflect/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "flow/boot/GamePlayers.h"
#include "flow/boot/PanelLoading.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "flow/story/Conversation.h"
#include "flow/story/PanelStoryDialog.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "hud/relive/PanelGameRelive.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "world/camera/CameraMgr.h"
#include "world/mechanisms/MoveWithPlatform.h"
#include "world/weather/WeatherMgr.h"

REGISTER(ChapterMgr, Component,
         FIELDS(chaptersCtrl, ComboEnemyConfigues, chapterRewardDebris, chapterRewardDiamond, chapterRewardBaseCoins,
                minRewardCoinsRange, maxRewardCoinsRange, chapterCoinsAddNum, NewPlayerEffect, isDirectStart, playerI,
                followCI, chapterI),
         STATE(self, CurEnemyCreatType, CurResucedEnemyWaveNum, CurResucedEnemyNum, CurLimitTm, CurSmashCageNum,
               CurEnemyComboNum, tempEnemyComboTm, GameStart),
         CALLS(loadGameLevel, SwitchPlayer, ShowFlyShootModel, getChapterRewardCoins, getChapterRewardDiamond));

namespace {

constexpr int kTrialTank = Data::MaxPlayer - 1;
constexpr float kTrialDropHeight = 30;
constexpr int kKillsBeforeLesson = 4;
constexpr int kTransformButton = 3;
constexpr int kStarCount = 3;

/// What is wrong with a row of the chapter table; empty if nothing.
std::string_view ProblemWith(const ChapterContrl& chapter) {
    // OnLoaded applies these checks to every row, so even a chapter without a boss needs three
    // star entries and both bar sizes.
    if (chapter.levelStarsCondition.Count() != kStarCount) {
        return "needs three star conditions";
    }
    for (const BossType type : {BossType::Boss0, BossType::Boss1}) {
        const auto bar = std::ranges::find(chapter.BossHpConfigues, type, &BossHPConf::bossType);
        // The test for end() comes first, because bar may be read only if an entry was found.
        if (bar == chapter.BossHpConfigues.end() || bar->BossHpOfOne <= 0) {
            return "needs a bar size for both boss types";
        }
    }
    return "";
}

bool IsInSkill(const Player& tank) {
    using enum Player::StateEnum;
    return tank.curStateType == Skill || tank.curStateType == SkillPre || tank.curStateType == SkillEnd;
}

}  // namespace

void ChapterMgr::OnLoaded(const Json& source) {
    if (chaptersCtrl.Count() != Data::ChapterMaxNum) {
        source.Fail(fmt::format("needs {} chapters", Data::ChapterMaxNum));
    }
    for (const ChapterContrl& chapter : chaptersCtrl) {
        if (const std::string_view problem = ProblemWith(chapter); !problem.empty()) {
            source.Fail(fmt::format("{} {}", chapter.chapterName, problem));
        }
    }
    const List<ComboEnemyConfigue>& cheers = ComboEnemyConfigues.ComboEnemyConf;
    // CheerFor relies on all three conditions: it takes the last entry as the longest combo,
    // alternates between the last two, and divides by MaxComboIntervalAdd.
    if (cheers.Count() < 2 || !std::ranges::is_sorted(cheers, {}, &ComboEnemyConfigue::ComboNum) ||
        ComboEnemyConfigues.MaxComboIntervalAdd <= 0) {
        source.Fail("the combo needs at least two cheers in rising order, and an interval beyond them");
    }
    // With these bounds the lower end that getChapterRewardCoins works out stays below its upper
    // end.
    if (minRewardCoinsRange <= 0 || maxRewardCoinsRange < minRewardCoinsRange) {
        source.Fail("the coin range is empty");
    }
}

void ChapterMgr::OnCreate() {
    // The counters and a running LoadLevel thus outlive a change of scene, which is why
    // SetInitData has to clear the old level by hand.
    Owner().KeepAcrossScenes();
    self = this;
}

void ChapterMgr::Start() {
    if (isDirectStart) {
        // On a direct start the save is read and the roles are placed here, with chapter and roles
        // taken from the content fields.
        GameDataSave::ReadGameData();
        SkipMenus(chapterI, playerI, followCI);
        PlaceRoles(playerI, followCI);
    } else if (CameraMgr::self && CameraMgr::self->isSceneStart) {
        // The camera has read the saved game and made the roles already.
        if (EndLessModeMgr::Instance) {
            StartEndlessOnItsOwn();
        } else {
            const auto chapter = std::ranges::find(chaptersCtrl, Scenes::Current(), &ChapterContrl::chapterName);
            // A scene that is not in the table is played as chapter 0.
            const int index = chapter == chaptersCtrl.end() ? 0 : static_cast<int>(chapter - chaptersCtrl.begin());
            SkipMenus(index, Player::self->id, FollowC::self->id);
        }
    }
}

void ChapterMgr::StartEndlessOnItsOwn() {
    // The chapter chosen on the map stays chosen for the menus afterwards, and the road is laid as the mode starts, as
    // when the map starts it.
    SkipMenus(Data::self->selectChapterI, Player::self->id, FollowC::self->id);
    // This must come after SkipMenus, which turns endless mode off.
    Data::self->endlessMode = true;
    EndLessModeMgr::Instance->Init();
}

void ChapterMgr::SkipMenus(int chapterIndex, int tankI, int planeI) {
    Data& data = *Data::self;
    data.curPlayerI = tankI;
    data.curFollowCI = planeI;
    data.selectChapterI = chapterIndex;
    data.beGameRunning = true;
    data.endlessMode = false;
    WeatherMgr::Instance->Init();
    // SetInitData looks up the selected chapter, so selectChapterI has to be filled in by now.
    SetInitData();
}

const ChapterContrl& ChapterMgr::SelectedChapter() const {
    return chaptersCtrl[Data::self->selectChapterI];
}

bool ChapterMgr::IsChapterScene(std::string_view scene) const {
    return std::ranges::find(chaptersCtrl, scene, &ChapterContrl::chapterName) != chaptersCtrl.end();
}

void ChapterMgr::loadGameLevel(int levelid) {
    // Returns before the level is ready; the loading goes on in the routine.
    Run(LoadLevel(levelid));
}

Routine ChapterMgr::LoadLevel(int levelid) {
    // levelid decides only which scene is loaded. The goal, the time limit and the speakers go by
    // Data::selectChapterI, so a caller sets that to the same chapter beforehand, as the boss
    // panel does.
    const std::string name = chaptersCtrl[levelid].chapterName;
    const Ref<PanelLoading> loading = UiMgr::self->panelLoading;
    loading->openPanel();
    Data::self->endlessMode = false;
    WeatherMgr::Instance->Init();
    // These steps are handed to LoadScene instead of being run before it, because PlaceRoles looks
    // for the start point in the chapter's scene.
    co_await loading->LoadScene(name, [this] {
        SetInitData();
        InitTryRole();
        PlaceRoles(Data::self->curPlayerI, Data::self->curFollowCI);
        GamePanel::OpenPanel();
        PanelStoryDialog::ReadySpeakers(Data::self->selectChapterI);
    });
}

void ChapterMgr::SetInitData() {
    Data& data = *Data::self;
    data.ClearFlagMonsterDir();
    data.isGameOver = false;
    data.isGameWin = false;
    data.isAttackMode = false;
    // These lists would otherwise go on holding enemies, cages and other objects of the last
    // level.
    data.curGroundEnemyBionts.clear();
    data.curSkyEnemyBionts.clear();
    data.curCages.clear();
    data.curDestroyObj.clear();
    data.attracts.clear();
    data.curAttakEnemyNum = 0;
    data.curAttackBossNum = 0;
    data.IsPlayerInSkill = false;
    data.isPlayerTrunX = false;
    if (data.objectPool && data.objectPool->move) {
        data.objectPool->move->SetMove(nullptr);
    }

    CurResucedEnemyWaveNum = 0;
    CurResucedEnemyNum = 0;
    CurSmashCageNum = 0;
    CurEnemyComboNum = 0;
    // Stops Update from counting anything until the new level is under way.
    GameStart = false;
    // For other goals the old value may stay, since UpdateTimeLimit runs only for Limit_Time.
    if (SelectedChapter().chapterType == ChapterTargetType::Limit_Time) {
        CurLimitTm = SelectedChapter().limitTime;
    }
}

void ChapterMgr::PlaceRoles(int tankI, int planeI) {
    // A chapter's scene must contain an object of this name.
    const Vec3 start = World::Find("StartPoint")->Position();
    GamePlayers::self->players[tankI]->Copy(start, kNoRotation);
    Player::self->IsShiYong = false;
    GamePlayers::self->followCs[planeI]->Copy(start, kNoRotation);
}

void ChapterMgr::InitTryRole() {
    GamePlayers& roles = *GamePlayers::self;
    // The tank is known only if it is owned and its beTry is not 0. Ownership is tested first,
    // before its save entry is read.
    const bool isKnown =
        GameDataSave::BeHas(RoleType::T_Tank, kTrialTank) && Data::self->_savePlayers[kTrialTank].beTry != 0;
    // The copy is made only in the first chapter, and only if none exists yet. It stays hidden at
    // the origin until it is needed.
    if (Data::self->selectChapterI == 0 && !isKnown && !roles.tryGameObj) {
        roles.tryGameObj = roles.players[kTrialTank]->Copy(kZero, kNoRotation);
        roles.tryGameObj->Hide();
    }
}

void ChapterMgr::SwitchPlayer() {
    Data::self->beBtnDisable = true;
    // The effect starts 30 units above the current tank.
    Data::self->objectPool->SetSpawn(NewPlayerEffect, Player::self->Owner().Position() + kUp * kTrialDropHeight);
}

void ChapterMgr::Update() {
    if (!GameStart || Data::self->isGameOver) {
        return;
    }
    UpdateCombo();
    // endlessMode is tested as well because the chapter chosen on the map stays selected during an
    // endless run and might be a timed one.
    if (!Data::self->endlessMode && SelectedChapter().chapterType == ChapterTargetType::Limit_Time) {
        UpdateTimeLimit();
    }
}

void ChapterMgr::UpdateCombo() {
    // The count is cleared one Update after the time runs out. With 0.01 seconds left and a frame
    // of 0.02, this frame leaves -0.01 and the next one ends the combo.
    if (tempEnemyComboTm > 0) {
        tempEnemyComboTm -= Tool::deltaTime;
    } else {
        tempEnemyComboTm = 0;
        CurEnemyComboNum = 0;
    }
}

void ChapterMgr::UpdateTimeLimit() {
    if (CurLimitTm > 0) {
        CurLimitTm -= Tool::deltaTime;
        return;
    }
    // The verdict waits until the tank has finished its skill, including the phases before and
    // after it.
    if (Player::self && IsInSkill(*Player::self)) {
        return;
    }
    // A plane that has merged with the tank, or has made way for a trial, is not missed.
    const bool isAnyoneDown = !Player::self || Player::self->isDead || (FollowC::self && FollowC::self->isDead);
    // A missing tank counts as down, unlike a missing plane. The level is won only if nobody is
    // down when the time is up.
    if (!isAnyoneDown) {
        Data::self->isGameWin = true;
        GamePanel::self->showGameWin();
    } else if (!PanelGameRelive::bePanelActive()) {
        // This point is reached again each frame while the time is out, so the test above keeps an
        // open panel from being opened anew.
        PanelGameRelive::OpenPanel();
    }
}

void ChapterMgr::SetEnemyComboNum() {
    // Raised before OpenKillLessons, which compares it with an exact number. On a direct start
    // this is the only thing that a kill changes here.
    ++CurResucedEnemyNum;
    if (Data::self->isDirectStart) {
        return;
    }
    OpenKillLessons();
    // The combo's time is up but Update has not cleared its count yet. A kill in this gap counts
    // for the level but neither extends the old combo nor begins a new one.
    if (tempEnemyComboTm <= 0 && CurEnemyComboNum != 0) {
        return;
    }
    ++CurEnemyComboNum;
    // Each counted kill starts the full interval again.
    tempEnemyComboTm = ComboEnemyConfigues.ComboEnemyIntervalTm;
    const ComboEnemyConfigue* cheer = ComboEnemyConfigues.CheerFor(CurEnemyComboNum);
    if (cheer && GamePanel::self) {
        GamePanel::self->showHitAni(cheer->hitAniType, cheer->audioclip_Combo);
    }
}

void ChapterMgr::OpenKillLessons() const {
    const Data& data = *Data::self;
    // Testing for equality opens the lesson at the fourth kill and not again at later ones.
    if (CurResucedEnemyNum != kKillsBeforeLesson || data.endlessMode || data.isGameOver) {
        return;
    }
    if (data.selectChapterI == 0) {
        PanelTeach::OpenPanel(TeachEnum::Teach_SaveAnimal1, nullptr, data.selectChapterI);
    } else if (data.selectChapterI == 1 && data.curPlayerI == kTrialTank) {
        // In the second chapter the lesson appears only if the trial tank is being played, and it
        // points at that tank's skill button.
        PanelTeach::OpenPanel(TeachEnum::迅铠合体机甲, GamePanel::self->playerSkillBtn[kTransformButton],
                              data.selectChapterI);
    }
}

void ChapterMgr::ShowDialogue(RoleType type, Vec3 pos) {
    if (!Data::self->isDirectStart) {
        Data::self->uiPool->SetSpawn(Data::self->PlayerDialogue, pos)->Get<Conversation>()->conversation(type, pos);
    }
}

void ChapterMgr::ShowFlyShootModel() {
    const Ref<Object> object = World::Find("FlyShootModel");
    // A missing object and an object without the component both end as null, so one test below
    // covers the two cases.
    const Ref<FlyShootModel> flyMode = object ? object->Get<FlyShootModel>() : nullptr;
    if (!flyMode) {
        WDebug::WLogError("当前场景中么有飞行模式，请检查");
        return;
    }
    flyMode->SetFlyModel(FlyModelState::Fly_Start);
}

#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "flow/chapters/ChapterContrl.h"
#include "flow/chapters/ChapterRewards.h"
#include "state/RoleType.h"
#include "state/tables/RewardDatas.h"

/// Owns the chapter table and the counters of the level being played, and starts chapters.
class ChapterMgr : public Component {
public:
    static inline Ref<ChapterMgr> self;

    // Set by content

    List<ChapterContrl> chaptersCtrl;
    ComboEnemyConfs ComboEnemyConfigues;
    List<ChapterRewardDebris> chapterRewardDebris;
    List<ChapterRewardDiamond> chapterRewardDiamond;
    int chapterRewardBaseCoins = 0;
    int minRewardCoinsRange = 0;
    int maxRewardCoinsRange = 0;
    int chapterCoinsAddNum = 0;
    Ref<Object> NewPlayerEffect;  // the falling trial role

    bool isDirectStart = false;  // plays the scene that it starts in, with these roles, as this chapter
    int playerI = 0;
    int followCI = 0;
    int chapterI = 0;

    // The level being played

    EnemyCreatType CurEnemyCreatType = EnemyCreatType::Lock;
    int CurResucedEnemyWaveNum = 0;
    int CurResucedEnemyNum = 0;
    float CurLimitTm = 0;  // seconds left
    int CurSmashCageNum = 0;
    int CurEnemyComboNum = 0;
    float tempEnemyComboTm = 0;  // seconds until the combo ends
    bool GameStart = false;      // from the end of the tank's entrance until the level is won, lost or left

    /// The record of Data::selectChapterI.
    const ChapterContrl& SelectedChapter() const;
    /// Whether a row of the table is played in that scene.
    bool IsChapterScene(std::string_view scene) const;

    /// Loads a chapter behind the loading screen, places the roles and opens the HUD.
    void loadGameLevel(int levelid);

    /// Forgets the last level.
    void SetInitData();

    /// Makes a tank and a plane at the scene's "StartPoint".
    static void PlaceRoles(int tankI, int planeI);

    /// Prepares the trial tank of the first chapter.
    void InitTryRole();

    /// Drops the trial tank from the sky.
    void SwitchPlayer();

    /// An enemy has left play.
    void SetEnemyComboNum();

    void ShowDialogue(RoleType type, Vec3 pos);
    void ShowFlyShootModel();

    // Each of these draws anew. The endless chest passes its wave number as the chapter.
    int getChapterRewardCoins(int chapterIndex) const;
    int getChapterRewardDiamond(int chapterIndex) const;
    GameItemData getChapterRewardDebris(int chapterIndex) const;

    bool GetChapterIsNight(int index) const { return chaptersCtrl[index].isChapterIsNight; }
    bool GetChapterHaveRealLight(int index) const { return chaptersCtrl[index].isChapterHaveRealLight; }

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void SkipMenus(int chapterIndex, int tankI, int planeI);
    void StartEndlessOnItsOwn();
    Routine LoadLevel(int levelid);
    void UpdateCombo();
    void UpdateTimeLimit();
    void OpenKillLessons() const;
};

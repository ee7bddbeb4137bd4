#pragma once

#include "engine/scene/Component.h"
#include "flow/chapters/ChapterContrl.h"
#include "state/RoleType.h"

/// Owns the chapter table and the counters of the level being played, and starts chapters.
class ChapterMgr : public Component {
public:
    static inline Ref<ChapterMgr> self;

    List<ChapterContrl> chaptersCtrl;

    EnemyCreatType CurEnemyCreatType = EnemyCreatType::Lock;
    int CurResucedEnemyWaveNum = 0;
    int CurResucedEnemyNum = 0;
    float CurLimitTm = 0;
    int CurSmashCageNum = 0;
    int CurEnemyComboNum = 0;
    bool GameStart = false;  // from the end of the tank's entrance until the level is won, lost or left

    void SetInitData();
    void SetEnemyComboNum();
    void ShowDialogue(RoleType type, Vec3 pos);
    void ShowFlyShootModel();
    bool GetChapterIsNight(int chapterI) const;
};

#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "flow/chapters/ChapterContrl.h"

class GameWinAni;
class TaskEndLessWave;
class TaskStart;
class TaskTip;
class TipRewardRole;

/// The HUD's banners about the mission, and the choice of the screen that follows a win.
class TaskShow : public Component {
public:
    Ref<TaskStart> taskStart;
    Ref<TaskTip> taskTip;
    Ref<GameWinAni> winAni;
    Ref<Object> taskEndLessStart;
    Ref<TaskEndLessWave> taskEndLessWave;
    Ref<TipRewardRole> tipRewardRole;
    Ref<GameWinAni> endLessWinAni;
    List<Sprite> resuceBossImg;  // by ChapterBossEnum

    Sprite PictureOf(ChapterBossEnum boss) const { return resuceBossImg[static_cast<int>(boss)]; }

    void setStartTask();
    void showAnimalWavesNear(int wavenums, int maxwave);
    void SetEndLessWaveStart(int num);
    void ShowTipRewardRole();
    void showGameWinAni();

private:
    void OnEnable() override;

    void PlayNextWaveJingle();

    int soundidnex = 0;  // of the last one played
};

#pragma once

#include "engine/render/sprites/Sprite.h"
#include "hud/widgets/Banner.h"

class Image;
class SpriteNumber;

/// Warns that a chapter's next wave is near.
class TaskTip : public Banner {
public:
    Ref<Object> waveNear;
    Ref<Image> waveImg;
    List<Sprite> waveType;  // the words round a number, and those for the last wave
    Ref<SpriteNumber> waveNums;

    void showTaskTip(int wavenums, int maxwave);
};

/// Announces a wave of an endless run.
class TaskEndLessWave : public Banner {
public:
    Ref<SpriteNumber> endLessWaveNum;

    void SetShowEndLessWave(int num);
};

/// Tells, every second wave of an endless run, how many are left until it gives a role away.
class TipRewardRole : public Component {
public:
    Ref<Object> tipRewardRoleAni;  // a Banner
    Ref<SpriteNumber> waveNum;
    Ref<Image> roleIMG;
    List<Sprite> rewardRoleIMG;  // the plane, then the tank

    void SetShowTipRewardRole();
};

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/List.h"
#include "state/items/ItemID.h"

/// The picture with which the HUD cheers a combo.
enum class HitAniType { CZ, GDPL, WRND, ZLH };

/// The cheer for one length of combo.
struct ComboEnemyConfigue {
    HitAniType hitAniType = HitAniType::CZ;
    int ComboNum = 0;
    AudioClip audioclip_Combo;
};

/// The tuning of the kill combo.
struct ComboEnemyConfs {
    List<ComboEnemyConfigue> ComboEnemyConf;  // by rising ComboNum
    float ComboEnemyIntervalTm = 0;           // seconds after a kill in which the next one counts
    int MaxComboIntervalAdd = 0;              // kills between cheers beyond the last entry

    /// The cheer for that many kills, or null. Beyond the table the last two take turns.
    const ComboEnemyConfigue* CheerFor(int kills) const;
};

/// The fragments that a chapter gives.
struct ChapterRewardDebris {
    int chapterI = 0;  // from 1
    ItemEnum debrisType = ItemEnum::NONE;
    int minDebris = 0;
    int maxDebris = 0;  // excluded
};

/// One chance of diamonds in a chapter.
struct ChapterRewardDiamond {
    int chapterI = 0;  // from 1
    int rewardNum = 0;
    int percent = 0;
};

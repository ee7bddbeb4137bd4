/*
 * Chooses the cheer for a kill combo and draws a chapter's coins, diamonds and fragments. Callers
 * pass chapter indexes from 0, while the reward tables count from 1, so the table lookups add one.
 */
#include "flow/chapters/ChapterRewards.h"

#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "state/GameDataSave.h"

ENUM(HitAniType, CZ, GDPL, WRND, ZLH);
RECORD(ComboEnemyConfigue, FIELDS(hitAniType, ComboNum, audioclip_Combo));
RECORD(ComboEnemyConfs, FIELDS(ComboEnemyConf, ComboEnemyIntervalTm, MaxComboIntervalAdd));
RECORD(ChapterRewardDebris, FIELDS(chapterI, debrisType, minDebris, maxDebris));
RECORD(ChapterRewardDiamond, FIELDS(chapterI, rewardNum, percent));

const ComboEnemyConfigue* ComboEnemyConfs::CheerFor(int kills) const {
    const int beyond = kills - ComboEnemyConf.Last().ComboNum;
    if (beyond <= 0) {
        // Within the table only an exact match cheers; the counts between two entries give null.
        const auto cheer = std::ranges::find(ComboEnemyConf, kills, &ComboEnemyConfigue::ComboNum);
        return cheer == ComboEnemyConf.end() ? nullptr : &*cheer;
    }
    if (beyond % MaxComboIntervalAdd != 0) {
        return nullptr;
    }
    // With a last entry at 20 kills and an interval of 5, 25 kills give 5 / 5 % 2 = 1, the last
    // entry but one, and 30 give 0, the last.
    return &ComboEnemyConf[ComboEnemyConf.Count() - 1 - beyond / MaxComboIntervalAdd % 2];
}

int ChapterMgr::getChapterRewardCoins(int chapterIndex) const {
    const std::int64_t i = chapterIndex;  // an endless run's wave number has no limit
    // The increase grows with each chapter: for index 3 and an add of 10 it is 3 * 2 * 10 / 2 =
    // 30.
    const std::int64_t base = chapterRewardBaseCoins + i * (i - 1) * chapterCoinsAddNum / 2;
    // Index 0 is raised to 1 here so that the smallest range still counts once.
    const std::int64_t least = base + minRewardCoinsRange * std::max<std::int64_t>(i, 1);
    const std::int64_t beyond = base + minRewardCoinsRange + maxRewardCoinsRange * (i + 1);
    const auto capped = [](std::int64_t coins) { return static_cast<int>(std::min<std::int64_t>(coins, kMaxInt)); };
    return Random::Int(capped(least), capped(beyond));
}

int ChapterMgr::getChapterRewardDiamond(int chapterIndex) const {
    const bool isSure = chapterIndex == GameDataSave::GetPassChapterI() + 2;
    for (const ChapterRewardDiamond& chance : chapterRewardDiamond) {
        // Rows of one chapter are tried in table order and the first hit ends the search, so at
        // most one pays. In a sure chapter the first matching row pays without a draw.
        if (chance.chapterI == chapterIndex + 1 && (isSure || Random::Int(1, 100) < chance.percent)) {
            return chance.rewardNum;
        }
    }
    return 0;
}

GameItemData ChapterMgr::getChapterRewardDebris(int chapterIndex) const {
    const auto reward = std::ranges::find(chapterRewardDebris, chapterIndex + 1, &ChapterRewardDebris::chapterI);
    if (reward == chapterRewardDebris.end()) {
        // A chapter without a row gives a default item.
        return {};
    }
    return {reward->debrisType, Random::Int(reward->minDebris, reward->maxDebris)};
}

#pragma once

#include <string>

#include "engine/core/List.h"

/// The goal of a chapter.
enum class ChapterTargetType {
    Resuce_Animal,       // a number of animals
    Resuce_Animal_Mode,  // a number of waves
    Limit_Time,
    Resuce_Boss,
    Reach_End,
    SmashCage,
    FlyDistance,
};

enum class ChapterBossEnum {
    Boss_钢铁破坏王,
    Boss_胖胖大王,
    Boss_垃圾大王,
    Boss_捣蛋猪大王,
    Boss_病毒大魔王,
    Boss_玩具国王,
    Boss_迅铠机甲,
};

enum class BossType { Boss0, Boss1 };

/// Whether the camera stays between a fight zone's doors, or the spawn points move with it.
enum class EnemyCreatType { Lock, Freedom };

/// The hit points that one bar of a boss stands for.
struct BossHPConf {
    BossType bossType = BossType::Boss0;
    int BossHpOfOne = 0;
};

struct LevelStarsCondition {
    int conditionNum = 0;  // seconds
};

/// One row of the chapter table.
struct ChapterContrl {
    std::string chapterName;  // of its scene
    int chapterLv = 0;        // of its enemies
    ChapterTargetType chapterType = ChapterTargetType::Resuce_Animal;
    int resuceAnimalModeNums = 0;
    int resuceAnimalNum = 0;
    float limitTime = 0;
    ChapterBossEnum bossEnum = ChapterBossEnum::Boss_钢铁破坏王;
    int smashCageNum = 0;
    int targetDis = 0;
    List<BossHPConf> BossHpConfigues;
    List<LevelStarsCondition> levelStarsCondition;  // entries 1 and 2 give the second and third star
    bool isChapterIsNight = false;
    bool isChapterHaveRealLight = false;
};

/*
 * Registers the chapter table's enums and records for reflection, by the names of their values and
 * fields; BossHPConf and LevelStarsCondition have entries of their own because a ChapterContrl row
 * holds lists of them.
 */
#include "flow/chapters/ChapterContrl.h"

#include "engine/reflect/Register.h"

ENUM(ChapterTargetType, Resuce_Animal, Resuce_Animal_Mode, Limit_Time, Resuce_Boss, Reach_End, SmashCage, FlyDistance);
ENUM(ChapterBossEnum, Boss_钢铁破坏王, Boss_胖胖大王, Boss_垃圾大王, Boss_捣蛋猪大王, Boss_病毒大魔王, Boss_玩具国王,
     Boss_迅铠机甲);
ENUM(BossType, Boss0, Boss1);
ENUM(EnemyCreatType, Lock, Freedom);

RECORD(BossHPConf, FIELDS(bossType, BossHpOfOne));
RECORD(LevelStarsCondition, FIELDS(conditionNum));
RECORD(ChapterContrl,
       FIELDS(chapterName, chapterLv, chapterType, resuceAnimalModeNums, resuceAnimalNum, limitTime, bossEnum,
              smashCageNum, targetDis, BossHpConfigues, levelStarsCondition, isChapterIsNight, isChapterHaveRealLight));

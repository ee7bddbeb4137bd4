/*
 * Lists the animation enums' values and the fields of MonsterOrders for reflection, repeating the
 * names in the header.
 */
#include "enemies/base/MonsterAni.h"

#include "engine/reflect/Register.h"

ENUM(MonsterAni::EnemyName, 普通士兵, 旗子士兵, 未区分动画);
ENUM(MonsterAni::WalkTypePuTongShiBing, 正步走, 同手同脚走, 大摇大摆走, 举手走);
ENUM(MonsterAni::AttackTypePuTongShiBing, 甩臂, 头撞, 挑衅, 跳舞, 扔炸弹);
RECORD(MonsterOrders, FIELDS(enemyName, putongshibingWalk, putongshibingAttack, attackDistance, setHpCount));

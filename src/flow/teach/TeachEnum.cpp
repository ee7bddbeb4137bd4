/*
 * Registers the names of the tutorial's steps for reflection, in the order in which the enum
 * declares them.
 */
#include "flow/teach/TeachEnum.h"

#include "engine/reflect/Register.h"

ENUM(TeachEnum, Teach_Null, Teach_Move, Teach_Attack, Teach_Word1, Teach_Tank1_Skill, Teach_YSQ, Teach_Dead_UP,
     Teach_FreeUp, Teach_SaveAnimal1, Teach_SaveAnimal2, Teach_TryRole1, Teach_TryRole2, Teach_UpLV_Back,
     Teach_Relive_Free, Teach_FlyModelSkill, Teach_FlyModelMove, Teach_FlyMoveWord, Teach_EndLess, 迅铠合体机甲);

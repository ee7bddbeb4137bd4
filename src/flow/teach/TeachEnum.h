#pragma once

/// The steps of the tutorial. The values are part of the stored keys.
enum class TeachEnum {
    Teach_Null,
    Teach_Move,
    Teach_Attack,
    Teach_Word1,
    Teach_Tank1_Skill,
    Teach_YSQ,
    Teach_Dead_UP,
    Teach_FreeUp,
    Teach_SaveAnimal1,
    Teach_SaveAnimal2,
    Teach_TryRole1,
    Teach_TryRole2,
    Teach_UpLV_Back = 13,
    Teach_Relive_Free,
    Teach_FlyModelSkill,
    Teach_FlyModelMove,
    Teach_FlyMoveWord,
    Teach_EndLess,
    迅铠合体机甲,
};

/// The way that the finger points.
enum class TeachFingerDic { F_LeftDown, F_RightDown, F_LeftUp, F_RightUp };

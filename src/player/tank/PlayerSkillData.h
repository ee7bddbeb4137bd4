#pragma once

#include "framework/effects/AnimaPointEffect.h"
#include "player/skills/MoveEvent.h"
#include "player/tank/Player.h"

/// One step of a robot's skill preparation.
struct Player::SkillData {
    float aniTM = 0;  // normalised time in the clip "SkillPre"
    AnimaPointEffect aniObjEffect;
    MoveEvent moveEvent;
};

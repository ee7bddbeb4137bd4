/*
 * Spawns the missile, if one is set, when enabled, and hides so that the next showing launches
 * another.
 */
#include "player/weapons/FollowCSkill.h"

#include "engine/reflect/Register.h"
#include "player/weapons/Combat.h"

REGISTER(FollowCSkill, Component, FIELDS(bullet, skillpoint));

void FollowCSkill::OnEnable() {
    if (bullet) {
        Combat::Spawn(bullet, skillpoint->Position());
    }
    Owner().Hide();
}

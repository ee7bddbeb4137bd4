/*
 * Hurts enemies in two ways: at once when they enter, and every attackCD seconds while they are in
 * attractEnemies. The damage is worked out once, on enabling, from the plane's level. OnDisable
 * lets the held enemies go and stops the looped sound.
 */
#include "player/skills/Tornado.h"

#include "enemies/base/Enemy.h"
#include "enemies/bosses/BossFly.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/weapons/Combat.h"

REGISTER(Tornado, Component, FIELDS(damageBase, damageAddWithLevel, tornadoAC, MiddleCenterTF, attackCD));

void Tornado::OnEnable() {
    damage = damageBase + damageAddWithLevel * Combat::PlaneLevel();
    attractEnemies.clear();
    attackTm = 0;
    if (tornadoAC) {
        SoundEffectMgr::self->SetPlayloopAC(tornadoAC);
    }
}

void Tornado::Update() {
    if (Tool::time < attackTm) {
        return;
    }
    attackTm = Tool::time + attackCD;
    // The loop runs over a copy, so a hit may change the list without upsetting it.
    for (const Ref<Enemy>& held : attractEnemies.Copy()) {
        Hit(*held);
    }
}

void Tornado::OnDisable() {
    for (const Ref<Enemy>& held : attractEnemies.Copy()) {
        if (held) {
            held->SetOverAdsorption();
        }
    }
    if (SoundEffectMgr::self) {
        SoundEffectMgr::self->SetPlayloopAC(false);
    }
}

void Tornado::OnTriggerEnter(Collider& other) {
    const Ref<Biont> victim = Combat::EnemyOf(other);
    const Ref<Enemy> enemy = victim.As<Enemy>();
    // A held enemy is left to the timed hits, but a BossFly is hurt on each entry.
    if ((enemy && !attractEnemies.Contains(enemy)) || victim.As<BossFly>()) {
        Hit(*victim);
    }
}

void Tornado::Hit(Biont& victim) const {
    Combat::Hit(victim, {damage}, HurtType::NON);
}

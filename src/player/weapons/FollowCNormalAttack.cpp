/*
 * Times and fires the bursts of the plane's gun. Enabling it restarts the wait and the count, and
 * hiding after the last burst lets the next showing start a new round.
 */
#include "player/weapons/FollowCNormalAttack.h"

#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "player/plane/FollowC.h"
#include "player/weapons/Combat.h"
#include "player/weapons/FollowCBullet.h"

REGISTER(FollowCNormalAttack, Component, FIELDS(bullet, gunflower, AttackAudioClip, delay, shootNum, shootCD));

void FollowCNormalAttack::OnLoaded(const Json& source) {
    if (!bullet || shootNum < 1) {
        source.Fail("a plane's gun needs a bullet and a shootNum of at least 1");
    }
}

void FollowCNormalAttack::OnEnable() {
    shootTm = Tool::time + delay;
    count = 0;
}

void FollowCNormalAttack::Update() {
    // FireBurst needs the plane, so without one a due burst waits.
    if (!FollowC::self || Tool::time < shootTm) {
        return;
    }
    // With delay 0.5, shootCD 0.2 and shootNum 3, bursts come at about 0.5, 0.7 and 0.9 s.
    shootTm = Tool::time + shootCD;
    FireBurst();
    ++count;
    if (count >= shootNum) {
        Owner().Hide();
    }
}

void FollowCNormalAttack::FireBurst() const {
    for (const Ref<Object>& flash : gunflower) {
        flash->Show();
    }
    for (const Ref<Object>& point : FollowC::self->shootpoint) {
        if (const Ref<FollowCBullet> shot = Combat::Spawn(bullet, point->Position())->Get<FollowCBullet>()) {
            shot->SetDir(FollowC::self->shootTargetPos);
        }
    }
    Combat::PlaySound(AttackAudioClip);
}

/*
 * Runs three dangers of the flying levels: obstacles that hurt on contact, viruses that cling to
 * the plane, and a thrower that sends out enemies on a timer. A virus follows its path until the
 * plane is near, then has its `MovePathControl` track the plane; that call chooses the perch and
 * comes back through `SetTarget`. From then on the virus measures its distance to the perch and
 * clings when close enough.
 */
#include "enemies/fly/Hazards.h"

#include "enemies/fly/MovePathControl.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"

REGISTER(Obstacle, ObjectBase, FIELDS(attackCD), STATE(BeAttack, attackTm));
REGISTER(VirusBuff, ObjectBase, FIELDS(buffTm, reachDis, trackerDis, pathTracker),
         STATE(buffIndex, curBuffTm, isBuffing, target, dis, isTracking, isCheckDis), CALLS(ReduceTm));
RECORD(ThrowEnemy, FIELDS(nomalEnemy, ThrowNextTime, addMovePaths));
REGISTER(ThrowEnemys, Component, FIELDS(throwPoint, bossTF, throwHandEffect, yRange, enemys), STATE(throwI, throwTm),
         CALLS(AddThrowEnemy));

void Obstacle::OnInit() {
    BeAttack = true;
    attackTm = 0;
}

void Obstacle::UpdateLogic() {
    // Opens the next contact hit: with `attackCD` 1, one dealt at time 8 allows another from 9 on.
    if (!BeAttack && attackTm <= Tool::time) {
        BeAttack = true;
    }
}

bool Obstacle::IsThePlayers(const Collider& other) const {
    return other.Owner().Layer() == Data::self->playerLayer;
}

void Obstacle::OnTriggerEnter(Collider& other) {
    if (IsThePlayers(other)) {
        AttackBiont(other);
    }
}

void Obstacle::OnTriggerStay(Collider& other) {
    if (IsThePlayers(other) && BeAttack) {
        BeAttack = false;
        attackTm = Tool::time + attackCD;
        AttackBiont(other);
    }
}

void Obstacle::AttackBiont(Collider& contact) const {
    if (const Ref<Biont> actor = contact.Owner().Get<Biont>()) {
        actor->SetReceiveAttack(attackDamage, kZero, false, HurtType::NON, 0, false);
    }
}

void VirusBuff::OnInit() {
    // The full time is set here but runs down only while the virus clings, so a long approach
    // costs nothing.
    curBuffTm = buffTm;
    isBuffing = false;
    isTracking = false;
    isCheckDis = true;
}

void VirusBuff::OnDispose() {
    // Put away while it clings, by its timed recycle or by the end of the level: the plane cannot shake off a virus
    // that no longer runs, so it must not keep its perch.
    if (isBuffing && FollowC::self) {
        FollowC::self->RemoveVirusBuff(this);
    }
    isBuffing = false;
}

void VirusBuff::SetTarget() {
    const Ref<FollowC> plane = FollowC::self;
    // Expects `MovePathControl::SetTracker` to have set `buffIndex` to a valid index or -1, and
    // the plane to exist.
    target = buffIndex >= 0 ? plane->buffPoints[buffIndex] : plane->Owner();
    isTracking = true;
}

void VirusBuff::UpdateFrame() {
    if (isBuffing) {
        curBuffTm -= Tool::deltaTime;
        if (curBuffTm <= 0) {
            if (FollowC::self) {
                FollowC::self->RemoveVirusBuff(this);
            }
            Owner().Hide();
            // The checks below must not run for a virus that has just let go.
            return;
        }
    }
    if (isTracking && target) {
        dis = Distance(target->Position(), Owner().Position());
        if (dis < reachDis) {
            Cling();
        }
    }
    if (isCheckDis && FollowC::self) {
        dis = Distance(FollowC::self->Owner().Position(), Owner().Position());
        if (dis < trackerDis) {
            // Cleared first, so the switch from path to tracking happens once; `OnInit` allows it
            // again.
            isCheckDis = false;
            movePathControl->SetTracker(pathTracker);
        }
    }
}

void VirusBuff::Cling() {
    // `UpdateFrame` calls this only while tracking, so clearing the flag keeps the virus from
    // clinging again next frame.
    isTracking = false;
    isBuffing = true;
    movePathControl->SetEndTracker();
    Owner().SetParent(target, Keep::World);
    FollowC::self->SetVirusBuff(this);
}

void ThrowEnemys::OnEnable() {
    throwI = 0;
    // Zero is already past, so the first throw comes with the first update.
    throwTm = 0;
}

void ThrowEnemys::Update() {
    // Checked before the timer, so the thrower hides on the update after its last throw without
    // waiting out that entry's `ThrowNextTime`. An empty list hides it at once.
    if (throwI >= enemys.Count()) {
        Owner().Hide();
    } else if (throwTm <= Tool::time) {
        AddThrowEnemy();
    }
}

void ThrowEnemys::AddThrowEnemy() {
    const ThrowEnemy& next = enemys[throwI];
    // With the throw point at y 4 and `yRange` 2, the enemy appears between y 2 and 6.
    const Vec3 at{bossTF->Position().x, throwPoint->Position().y + Random::Float(-yRange, yRange),
                  throwPoint->Position().z};
    if (throwHandEffect) {
        Data::self->objectPool->SetSpawn(throwHandEffect, at);
    }
    const Ref<Object> thrown = Data::self->objectPool->SetSpawn(next.nomalEnemy, at);
    if (FlyShootModel::self && FlyShootModel::self->isAccelerate) {
        if (const Ref<ObjectBase> flier = thrown->Get<ObjectBase>()) {
            flier->SetDoubleSpeed(FlyShootModel::self->pathSpeedAdd);
        }
    }
    if (const Ref<MovePathControl> mover = thrown->Get<MovePathControl>()) {
        mover->SetInit(next.addMovePaths);
    }
    // The wait belongs to the enemy just thrown, so it must be read before `throwI` moves on.
    throwTm = Tool::time + next.ThrowNextTime;
    ++throwI;
}

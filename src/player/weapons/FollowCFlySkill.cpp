/*
 * Runs the plane's drone skill: SetFlySkill spawns the drones, and each flies in, stands and
 * shoots, then goes after one flier. Countdowns drive a drone through these phases: curMoveTime,
 * then curShootTime, then curTrackDelayTime, each starting once the one before has run out. The
 * drones share the enemies' BeTrackered mark, which spreads them over different targets and spares
 * a marked flier from CheckEnemyPosition. Drones and their bullets go back to the pool, so
 * OnEnable has to clear what the last flight left.
 */
#include "player/weapons/FollowCFlySkill.h"

#include <cmath>

#include "enemies/bosses/BossFly.h"
#include "enemies/bosses/Virus.h"
#include "enemies/fly/ObjectBase.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "player/weapons/FlyShoot.h"
#include "state/Data.h"
#include "state/GameDataSave.h"

RECORD(FollowCFlySkill::AddFlySkill, FIELDS(CreatPositionOfViewX, CreatPositionOfViewY, TrackDelayTime));
REGISTER(FollowCFlySkill, Component, FIELDS(flySkillObj, addFlySkills));
REGISTER(FlySkillObj, Component,
         FIELDS(bulletObj, ShootBulletAllTime, shootBulletDelayTime, topAni, backAni, moveSpeed, moveTime,
                moveTrackSpeed, attack, addAttack, hurtt, DeadEffect, DeadAudioClip),
         STATE(attackDamage, BeStartShootBullet, BeGetTrackerObj, BeTracker, TrackerBiont, curMoveTime, curShootTime,
               curShootDelayTime, curTrackDelayTime));
REGISTER(FlySkillBullet, Component, FIELDS(moveSpeed, attackDamage, hurtt, deathTF), STATE(distanceCamera));

namespace {

constexpr float kEffectAside = 5;  // along x, toward the camera

// Depth is the distance along x. The results are handed to Tool::CheckInCamera as the depth at
// which to judge the view.
float DepthFromCamera(const Object& object) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::abs(object.Position().x - camera->Owner().Position().x) : 0;
}

// Takes the field by reference, so NON turns into Red for good on that component.
HurtType Struck(HurtType& hurtt) {
    if (hurtt == HurtType::NON) {
        hurtt = HurtType::Red;
    }
    return hurtt;
}

}  // namespace

// The skill

void FollowCFlySkill::SetFlySkill() {
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_FlySkillCome);
    Owner().Show();
    if (!flySkillObj || !FlyShootModel::self) {
        return;
    }
    const FlyShootModel& mode = *FlyShootModel::self;
    for (const AddFlySkill& entry : addFlySkills) {
        // The entry's shares are laid over the camera's area, its X along the world's z. With
        // cameraLimitZ 10, cameraZArea 20 and CreatPositionOfViewX 0.25, the drone appears at z
        // 15.
        const Vec3 place{Owner().Position().x, mode.cameraLimitY + mode.cameraYArea * entry.CreatPositionOfViewY,
                         mode.cameraLimitZ + mode.cameraZArea * entry.CreatPositionOfViewX};
        const Ref<Object> drone = Data::self->objectPool->SetSpawn(flySkillObj->Owner(), place, kNoRotation);
        drone->Show();
        // OnEnable doesn't set this countdown, so a reused drone would otherwise keep what was
        // left of its last one.
        drone->Get<FlySkillObj>()->curTrackDelayTime = entry.TrackDelayTime;
    }
}

// A drone

void FlySkillObj::OnEnable() {
    BeStartShootBullet = false;
    BeTracker = false;
    BeGetTrackerObj = false;
    TrackerBiont = nullptr;
    // StartTracking hides backAni, so a reused drone must show it again.
    for (const Ref<Object>& part : {topAni, backAni}) {
        if (part) {
            part->Show();
        }
    }
    distanceCamera = DepthFromCamera(Owner());
    curMoveTime = moveTime;
    curShootTime = ShootBulletAllTime;
    curShootDelayTime = shootBulletDelayTime;
    attackDamage = attack + addAttack * GameDataSave::GetLevel(RoleType::T_Plane, Data::self->curFollowCI);
    trackObjPos = kZero;
}

void FlySkillObj::Update() {
    if (Data::self->isGameWin) {
        SwitchOff();
        return;
    }
    // Comes before the check below, so a drone that arrives in this frame begins its shooting
    // phase at once.
    UpdateMove();
    if (!BeStartShootBullet) {
        return;
    }
    curShootTime -= Tool::deltaTime;
    if (curShootTime > 0) {
        ShootBullet();
        CheckEnemyPosition();
        // The plane's death calls off drones that are still shooting; those past that phase carry
        // on.
        if (FollowC::self && FollowC::self->isDead) {
            SwitchOff();
        }
        return;
    }
    curTrackDelayTime -= Tool::deltaTime;
    if (curTrackDelayTime <= 0) {
        // Called again in each later frame, so a drone that found no target keeps looking for one.
        StartTracking();
    }
    // The view counts only once tracking has begun; until then a drone may be outside it, as while
    // flying in.
    if (BeTracker && !Tool::CheckInCamera(Owner(), distanceCamera)) {
        SwitchOff();
    }
}

void FlySkillObj::UpdateMove() {
    // Stays 0 between arrival and tracking, so the drone stands still while it shoots.
    float speed = 0;
    if (curMoveTime > 0) {
        speed = moveSpeed;
        curMoveTime -= Tool::deltaTime;
        if (curMoveTime <= 0) {
            StartShooting();
        }
    } else if (BeTracker) {
        speed = moveTrackSpeed;
        // Once the target is dead or inactive the drone no longer turns. It flies on along its
        // last heading until it leaves the view.
        if (TrackerBiont && !TrackerBiont->isDead && TrackerBiont->Owner().IsActive()) {
            Owner().LookAt(TrackerBiont->bodyCenterV3 + trackObjPos, kUp);
        }
    }
    Owner().Translate(kForward * speed * Tool::deltaTime);
}

void FlySkillObj::StartShooting() {
    BeStartShootBullet = true;
    curShootTime = ShootBulletAllTime;
    // The first bullet thus comes a full delay after the drone has stopped.
    curShootDelayTime = shootBulletDelayTime;
}

void FlySkillObj::ShootBullet() {
    curShootDelayTime -= Tool::deltaTime;
    if (curShootDelayTime > 0 || !bulletObj) {
        return;
    }
    curShootDelayTime = shootBulletDelayTime;
    Data::self->objectPool->SetSpawn(bulletObj, Owner().Position(), kNoRotation)->Show();
}

// Whatever gets past the drone while it stands dies on the spot.
void FlySkillObj::CheckEnemyPosition() {
    const float droneZ = Owner().Position().z;
    // Goes through a copy, because a death may take the flier off the live list during the loop.
    for (const Ref<Biont>& enemy : List<Ref<Biont>>(Data::self->curSkyEnemyBionts)) {
        // Marked fliers are left to the drones that track them. With the drone at z 12, an
        // unmarked flier at 11.9 dies and one at 12 doesn't.
        if (!enemy || enemy->isDead || enemy->BeTrackered || enemy->Owner().Position().z >= droneZ) {
            continue;
        }
        if (const Ref<ObjectBase> flier = enemy->Owner().Get<ObjectBase>()) {
            flier->SetDead();
        }
    }
}

void FlySkillObj::StartTracking() {
    BeTracker = true;
    GetTargetBiont();
    if (backAni) {
        backAni->Hide();
    }
    if (FollowC::self) {
        // The plane's invincibility ends as soon as one drone begins to track, even if others are
        // still shooting.
        FollowC::self->BeInvincible = false;
    }
}

void FlySkillObj::GetTargetBiont() {
    // Keeps the first choice, since StartTracking calls this in every frame.
    if (BeGetTrackerObj) {
        return;
    }
    // Without a plane, the drone's own z is the line beyond which fliers can be chosen.
    const float planeZ = FollowC::self ? FollowC::self->Owner().Position().z : Owner().Position().z;
    List<Ref<Biont>> fresh;
    List<Ref<Biont>> taken;
    for (const Ref<Biont>& enemy : Data::self->curSkyEnemyBionts) {
        if (!enemy || enemy->isDead || enemy->Owner().Position().z <= planeZ ||
            !Tool::CheckInCamera(enemy->Owner(), DepthFromCamera(enemy->Owner()))) {
            continue;
        }
        (enemy->BeTrackered ? taken : fresh).push_back(enemy);
    }
    // Unmarked fliers come first: of three with one marked, the pick is between the other two.
    // When all are marked, drones share a target.
    const List<Ref<Biont>>& pool = fresh.empty() ? taken : fresh;
    if (pool.empty()) {
        return;
    }
    // Relies on Random::Int leaving out its upper bound, as size() would be one past the last
    // index.
    TrackerBiont = pool[Random::Int(0, static_cast<int>(pool.size()))];
    TrackerBiont->BeTrackered = true;
    BeGetTrackerObj = true;
}

void FlySkillObj::OnTriggerEnter(Collider& other) {
    // Only the chosen target sets the drone off; it passes through other fliers.
    if (!TrackerBiont || &other.Owner() != &TrackerBiont->Owner() || !other.Owner().Get<ObjectBase>()) {
        return;
    }
    Biont& target = *TrackerBiont;
    // Taken off so that a target that survives the blow can be chosen afresh by another drone.
    target.BeTrackered = false;
    target.SetReceiveAttack(attackDamage, kZero, false, Struck(hurtt), 0, false);
    if (DeadEffect) {
        Data::self->objectPool->SetSpawn(DeadEffect, EffectPlace(target), kNoRotation)->Show();
    }
    SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
    SwitchOff();
}

// Over the body of a flying boss or the virus lord the bang lands anywhere; elsewhere where the drone is.
Vec3 FlySkillObj::EffectPlace(Biont& target) const {
    Vec3 place = Owner().Position() + Vec3(kEffectAside, 0, 0);
    const Ref<CapsuleCollider> capsule = target.GetCapsuleCollider();
    const bool isBoss = target.Owner().Has<BossFly>() || target.Owner().Has<Virus>();
    if (isBoss && capsule) {
        const Vec3 aim = target.GetShootTarPos();
        // With a capsule 4 high, the effect lands up to 2 above or below the aim point; in z it
        // strays by half the radius at most.
        place.y = aim.y + Random::Float(-capsule->height / 2, capsule->height / 2);
        place.z = aim.z + Random::Float(-capsule->radius / 2, capsule->radius / 2);
    }
    return place;
}

void FlySkillObj::SwitchOff() {
    Pool::SetRecycleOrDestroy(Owner());
}

// A drone's bullet

void FlySkillBullet::OnEnable() {
    distanceCamera = DepthFromCamera(Owner());
}

void FlySkillBullet::Update() {
    // Leaving the view ends the bullet quietly, without the effect that a hit spawns.
    if (!Tool::CheckInCamera(Owner(), distanceCamera)) {
        Pool::SetRecycleOrDestroy(Owner());
        return;
    }
    Owner().Translate(kForward * moveSpeed * Tool::deltaTime);
}

void FlySkillBullet::OnTriggerEnter(Collider& other) {
    if (!Tool::CheckInCamera(Owner(), distanceCamera) || !IsEnemyTag(other)) {
        return;
    }
    // An enemy collider without a Biont takes no damage, but the bullet still bursts and is spent.
    if (const Ref<Biont> target = other.Owner().Get<Biont>()) {
        target->SetReceiveAttack(attackDamage, kZero, false, Struck(hurtt), 0, false);
    }
    if (deathTF) {
        Data::self->objectPool->SetSpawn(deathTF, Owner().Position(), kNoRotation)->Show();
    }
    Pool::SetRecycleOrDestroy(Owner());
}

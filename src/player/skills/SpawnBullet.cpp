/*
 * Works through its groups in order, counting waves in CurSpawnWaveI and groups in CurSpawnI.
 * SetInit rewinds both on enabling; Update then fires at most one wave a frame through FireWave,
 * which makes the shots and moves the counters on. After the last group, or once the game is won
 * or the relive panel is up, Finish gives the object back, unless isHideByOther is set.
 */
#include "player/skills/SpawnBullet.h"

#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "hud/relive/PanelGameRelive.h"
#include "player/skills/FollowTSkillBullet.h"
#include "player/skills/T3Missile.h"
#include "player/weapons/Combat.h"
#include "state/Data.h"

RECORD(SpawnBullet::Spawn, FIELDS(WaveNum, WaveInterval, SpawnNum, AddRotateV3, AddPointForward, addPositionV3,
                                  LocalScaleV3, isCtrlMove, MoveSpeed, MoveDistanceZ, stopDelayTM));
REGISTER(SpawnBullet, Component, FIELDS(SpawnObjs, _Spawns, SpawnRadiusX, SpawnRadiusY, SpawnRadiusZ, isHideByOther),
         STATE(CurSpawnI, CurSpawnWaveI), CALLS(SetInit));

namespace {

float DrawSpread(float radius) {
    return radius > 0 ? Random::Float(-radius, radius) : 0;
}

}  // namespace

void SpawnBullet::OnLoaded(const Json& source) {
    if (SpawnObjs.empty()) {
        source.Fail("a SpawnBullet needs SpawnObjs");
    }
    if (std::ranges::any_of(_Spawns, [](const Spawn& group) { return group.WaveNum < 1; })) {
        source.Fail("a group with a WaveNum below 1 would never end");
    }
    if (Owner().Parent() && !isHideByOther) {
        source.Fail("a SpawnBullet on a child needs isHideByOther, or its first use destroys that child");
    }
}

void SpawnBullet::SetInit() {
    CurWaveInterval = 0;
    CurSpawnI = 0;
    CurSpawnWaveI = 0;
}

void SpawnBullet::Update() {
    // The timer is reloaded only when a new group begins. Until then it stays at or below zero, so
    // a group with a WaveNum of 3 fires on three successive frames.
    CurWaveInterval -= Tool::deltaTime;
    if (CurWaveInterval <= 0) {
        if (_Spawns.HasIndex(CurSpawnI)) {
            FireWave();
        } else {
            Finish();
        }
    }
    if (Data::self->isGameWin || PanelGameRelive::bePanelActive()) {
        Finish();
    }
}

void SpawnBullet::FireWave() {
    const Spawn& group = _Spawns[CurSpawnI];
    for (int i = 0; i < group.SpawnNum; ++i) {
        Fire(group);
    }
    ++CurSpawnWaveI;
    if (CurSpawnWaveI < group.WaveNum) {
        return;
    }
    CurSpawnWaveI = 0;
    ++CurSpawnI;
    if (_Spawns.HasIndex(CurSpawnI)) {
        CurWaveInterval = _Spawns[CurSpawnI].WaveInterval;
    }
}

void SpawnBullet::Fire(const Spawn& group) const {
    const Vec3 point = DrawStartPoint(group);
    const Quat rotation = Owner().Rotation() * Euler(group.AddRotateV3);
    const Ref<Object> shot = Combat::Spawn(Random::Pick(SpawnObjs), point, rotation);
    if (group.isCtrlMove) {
        // Objects are picked at random, so with isCtrlMove each entry of SpawnObjs must carry a
        // FollowTSkillBullet.
        shot->Get<FollowTSkillBullet>()->SetCtrolMove(group.MoveSpeed, group.MoveDistanceZ);
    }
    if (!Near(group.LocalScaleV3, kZero)) {
        shot->SetLocalScale(group.LocalScaleV3);
    }
    // The group's delay replaces the missile's own, even when it is 0.
    if (const Ref<T3Missile> missile = shot->Get<T3Missile>()) {
        missile->SetStopDelayTM(group.stopDelayTM);
    }
}

Vec3 SpawnBullet::DrawStartPoint(const Spawn& group) const {
    const Vec3 spread{DrawSpread(SpawnRadiusX), DrawSpread(SpawnRadiusY), DrawSpread(SpawnRadiusZ)};
    // Only addPositionV3 grows with the spawner: at a scale of 2, an offset of 1 becomes 2, while
    // an AddPointForward of 3 stays 3. The random spread is added after the turn, so it lies along
    // the world's axes.
    const Vec3 offset = group.addPositionV3 * Owner().WorldScale().x + kForward * group.AddPointForward;
    return Owner().Position() + Owner().TransformDirection(offset) + spread;
}

void SpawnBullet::Finish() {
    if (!isHideByOther) {
        Pool::SetRecycleOrDestroy(Owner());
    }
}

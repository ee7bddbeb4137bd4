#pragma once

#include "engine/scene/Component.h"

/// Fires groups of pooled projectiles from its object, one wave a frame.
class SpawnBullet : public Component {
public:
    /// One group of waves.
    struct Spawn {
        int WaveNum = 1;
        float WaveInterval = 0;  // the pause before it, unless it is the first
        int SpawnNum = 1;        // shots in a wave
        Vec3 AddRotateV3;
        float AddPointForward = 0;
        Vec3 addPositionV3;  // in the spawner's axes and at its scale
        Vec3 LocalScaleV3;   // zero keeps the template's

        // For a lobbed bomb
        bool isCtrlMove = false;
        float MoveSpeed = 0;
        float MoveDistanceZ = 0;

        float stopDelayTM = 0;  // for a climbing missile
    };

    List<Ref<Object>> SpawnObjs;  // one is picked for each shot
    List<Spawn> _Spawns;
    float SpawnRadiusX = 0;
    float SpawnRadiusY = 0;
    float SpawnRadiusZ = 0;
    bool isHideByOther = false;  // else it returns its object to the pool when it is done

    /// Starts again from the first group.
    void SetInit();

private:
    friend Registration<SpawnBullet>;

    void OnLoaded(const Json& source) override;
    void OnEnable() override { SetInit(); }
    void Update() override;

    void FireWave();
    void Fire(const Spawn& group) const;
    Vec3 DrawStartPoint(const Spawn& group) const;
    void Finish();

    float CurWaveInterval = 0;
    int CurSpawnI = 0;
    int CurSpawnWaveI = 0;
};

#pragma once

#include "world/paths/PathBase.h"

/// Lays coins along its path in the sky, and then drifts away with them. Its children are the points, unless content
/// lists others.
class CoinSpawn : public PathBase {
public:
    Ref<Object> CoinObj;
    float CoinSpawnCd = 0;  // seconds between coins
    float moveSpeed = 0;    // of the drift
    float lifeTm = 0;

    float speed = 0;
    bool isSpawnOver = false;

    void SetDoubleSpeed(float speedAdd) { speed = speedAdd > 0 ? moveSpeed * speedAdd : moveSpeed; }

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StartPath();
    void DropMovePoint();

    Ref<Object> movePointTF;  // where the next coin is laid
    float curCoinSpawnTime = 0;
    float destoryTm = 0;
};

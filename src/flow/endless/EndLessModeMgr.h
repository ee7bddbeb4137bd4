#pragma once

#include "engine/scene/Component.h"

/// Runs the endless mode.
class EndLessModeMgr : public Component {
public:
    static inline Ref<EndLessModeMgr> Instance;

    int curEnemyLevel = 0;
    float curPlayerDis = 0;  // the z from which the distance is counted

    void SetPlayerComeIn();
    void SetMissionOver(Object& obj);

    int waveNum = 0;
    float moveDistance = 0;  // of the whole run
};

#pragma once

#include "engine/scene/Component.h"

/// Sends the fly mode's waves in, and keeps the list of those still flying.
class FlyEnemyWaveCreat : public Component {
public:
    static void RemoveFlyEnemy(Ref<Object> /*enemy*/) { NotYetWritten("FlyEnemyWaveCreat::RemoveFlyEnemy"); }
};

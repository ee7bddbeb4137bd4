#pragma once

#include "engine/scene/Component.h"

/// A group of monsters placed in the scene, which wake when the tank comes near.
class SceneEnemyCreat : public Component {
public:
    void SetDetectionRadius(float /*radius*/) { NotYetWritten("SceneEnemyCreat::SetDetectionRadius"); }
    void ActiveEnemies() { NotYetWritten("SceneEnemyCreat::ActiveEnemies"); }
};

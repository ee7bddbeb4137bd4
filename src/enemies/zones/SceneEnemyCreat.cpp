#include "enemies/zones/SceneEnemyCreat.h"

#include "engine/reflect/Register.h"

REGISTER(SceneEnemyCreat, Component);

#include "enemies/ground/MonsterFlag.h"

#include "engine/reflect/Register.h"

REGISTER(MonsterFlag, Component);

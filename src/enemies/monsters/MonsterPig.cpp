#include "enemies/monsters/MonsterPig.h"

#include "engine/reflect/Register.h"

REGISTER(MonsterPig, Enemy);

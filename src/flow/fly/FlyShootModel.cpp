#include "flow/fly/FlyShootModel.h"

#include "engine/reflect/Register.h"

REGISTER(FlyShootModel, Component, FIELDS(targetPos, accelerateEffect), STATE(self));

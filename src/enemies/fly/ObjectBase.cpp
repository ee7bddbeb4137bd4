#include "enemies/fly/ObjectBase.h"

#include "engine/reflect/Register.h"

ENUM(ObjectEnum, OBJ_Player, OBJ_Enemy, OBJ_Boss, OBJ_Goods);
REGISTER(ObjectBase, Biont, FIELDS(objEnum), STATE(isAccelerate));

void ObjectBase::OnEnable() {
    isAccelerate = false;
    isDead = false;
    OnInit();
}

void ObjectBase::SetDoubleSpeed(float) {
    if (GetIsCanDoubleSpeed()) {
        NotYetWritten("ObjectBase::SetDoubleSpeed");
    }
}

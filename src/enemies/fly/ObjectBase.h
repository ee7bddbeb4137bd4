#pragma once

#include "player/Biont.h"

class MovePathControl;

enum class ObjectEnum { OBJ_Player, OBJ_Enemy, OBJ_Boss, OBJ_Goods };

/// The base of the fly mode's actors and pickups. So far it only runs their hooks.
class ObjectBase : public Biont {
public:
    ObjectEnum objEnum = ObjectEnum::OBJ_Enemy;

    Ref<MovePathControl> movePathControl;  // on the same object, if any
    bool isAccelerate = false;             // it has left its path, and is swept away by the speed-up

    void SetDoubleSpeed(float speedAdd) override;

    /// Puts it into its death.
    void SetDead() { NotYetWritten("ObjectBase::SetDead"); }

protected:
    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void UpdateLogic() {}
    virtual bool GetIsCanDoubleSpeed() const { return true; }

private:
    void OnEnable() override;
    void OnDisable() override { OnDispose(); }
    void Update() override { UpdateLogic(); }
};

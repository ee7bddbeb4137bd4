#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "state/Data.h"

/// Takes its object out of play once the level is won.
class HideWhenWin : public Component {
private:
    void Update() override {
        if (Data::self->isGameWin) {
            Pool::SetRecycleOrDestroy(Owner());
        }
    }
};

REGISTER(HideWhenWin, Component);

#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "flow/teach/PanelTeach.h"
#include "hud/GamePanel.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

/// The place in the first chapter where the move lesson gives way to the attack lesson.
class Teach : public Component {
public:
    float attackTeachTime = 0;  // seconds between the two

private:
    void OnEnable() override { isCollider = false; }

    void OnTriggerEnter(Collider& other) override {
        const Data& data = *Data::self;
        const bool isTank = other.Layer() == data.playerLayer && other.Has<Player>();
        if (!isTank || isCollider || data.isDirectStart || CameraMgr::self->isSceneStart) {
            return;
        }
        isCollider = true;
        if (data.selectChapterI == 0) {
            PanelTeach::SetEndTeach(TeachEnum::Teach_Move);
            After(attackTeachTime,
                  [] { PanelTeach::OpenPanel(TeachEnum::Teach_Attack, GamePanel::self->attackBtn, 0); });
        }
    }

    bool isCollider = false;  // it has fired
};

REGISTER(Teach, Component, FIELDS(attackTeachTime));

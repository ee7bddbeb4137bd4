/*
 * Plays a sound and shows the tip, then watches its animation each frame. When the animation's
 * current state has ended, the component's own object is hidden, which takes the tip's watcher
 * with it.
 */
#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"

/// Plays the level-up tip once, and then hides itself.
class ShowTips : public Component {
public:
    Ref<Object> Tip_roleUpLvTF;
    Ref<Animator> ani_roleUpLv;

    void showRoleUpLv() {
        SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_UpLV_Ani);
        Tip_roleUpLvTF->Show();
    }

private:
    void Update() override {
        if (Tip_roleUpLvTF->IsShown() && ani_roleUpLv->CurrentState().HasEnded()) {
            Owner().Hide();
        }
    }
};

REGISTER(ShowTips, Component, FIELDS(Tip_roleUpLvTF, ani_roleUpLv), CALLS(showRoleUpLv));

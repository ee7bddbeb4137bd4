#include "engine/reflect/Register.h"
#include "flow/challenge/PanelBossGoal.h"
#include "framework/ui/ClickRouter.h"

/// The chapter screen's door to the boss challenge.
class BtnChallenge : public Component {
public:
    void OnClickButtonChallenge() {
        PlayClickSound(ClickSound::Click);
        PanelBossGoal::OpenPanel();
    }
};

REGISTER(BtnChallenge, Component, CALLS(OnClickButtonChallenge));

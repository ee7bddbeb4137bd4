#include "engine/reflect/Register.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/UiMgr.h"

/// The chapter screen's door to the boss challenge.
class BtnChallenge : public Component {
public:
    void OnClickButtonChallenge() {
        PlayClickSound(ClickSound::Click);
        NotYetWritten("BtnChallenge::OnClickButtonChallenge");
        UiMgr::Toast("挑战还在准备中，敬请期待！");
    }
};

REGISTER(BtnChallenge, Component, CALLS(OnClickButtonChallenge));

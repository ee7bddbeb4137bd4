#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "menus/garage/models/SetAllActive.h"

/// Receives the events of the merged mech's entrance, during which some parts stand in for others.
class UIXunKaiJiJiaAni : public Component {
public:
    List<Ref<Object>> changeShowObj;  // out only during the entrance
    List<Ref<Object>> changeHideObj;  // out at all other times

    void OnComeInStart(int position) {
        if (position == 0) {
            SetAllActive(changeHideObj, false);
        } else {
            Owner().SetLocalScale(1);
            SetAllActive(changeShowObj, true);
        }
    }

    void OnComeInEnd() {
        SetAllActive(changeShowObj, false);
        SetAllActive(changeHideObj, true);
    }

    void OnJumpDown() { Tween::Scale(Owner(), kLandedScale, kGrowSeconds); }

private:
    static constexpr float kLandedScale = 1.3f;
    static constexpr float kGrowSeconds = 0.3f;

    /// An entrance that is cut short must not leave the model unseen the next time.
    void OnDisable() override {
        OnComeInEnd();
        Owner().SetLocalScale(kLandedScale);
    }
};

REGISTER(UIXunKaiJiJiaAni, Component, FIELDS(changeShowObj, changeHideObj),
         CALLS(OnComeInStart, OnComeInEnd, OnJumpDown));

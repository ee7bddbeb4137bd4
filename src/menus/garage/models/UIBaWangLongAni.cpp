// What the clips of the dragon and of its mecha call.

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "menus/garage/models/UIRoleOnOtherPanel.h"
#include "menus/garage/models/UiRole.h"

/// Receives the events of one figure's clips. `longID` tells which figure sent one.
class UIBaWangLongAni : public Component {
public:
    bool isOtherPanel = false;
    Ref<UiRole> uiRole;
    Ref<UIRoleOnOtherPanel> otherPanel;

    // ID 1 becomes EndChange(true, true), so the dragon stays out and idles; another ID becomes
    // EndChange(false, false), which hides the mecha.
    void OnTransfromLongEnd(int longID) { EndChange(IsDragon(longID), IsDragon(longID)); }
    // The mirror of the change above: ID 1 hides the dragon, another ID leaves the mecha out and
    // idling.
    void OnTransfromJiJiaEnd(int longID) { EndChange(IsDragon(longID), !IsDragon(longID)); }

    void OnSpecialStart(int longID) {
        if (IsDragon(longID)) {
            SetFire(true);
        }
    }

    // The dragon's fire goes out together with its trick. The mecha has no fire to put out, and is
    // sent back to idling only on another panel.
    void OnSpecialAniEnd(int longID) {
        if (IsDragon(longID)) {
            Idle(true);
            SetFire(false);
        } else if (isOtherPanel) {
            Idle(false);
        }
    }

    // Reuses the trick's start, so an entrance lights the fire only on another panel and only for
    // the dragon.
    void OnComeinFire(int longID) {
        if (isOtherPanel) {
            OnSpecialStart(longID);
        }
    }

    void OnComeinEnd(int longID) {
        if (isOtherPanel && IsDragon(longID)) {
            OnSpecialAniEnd(longID);
        }
    }

private:
    static bool IsDragon(int longID) { return longID == 1; }

    // `isDragon` names the figure whose clip has ended, and `staysOut` tells whether the change
    // was towards that figure.
    void EndChange(bool isDragon, bool staysOut) {
        if (staysOut) {
            Idle(isDragon);
        } else {
            (isOtherPanel ? otherPanel->Figure(isDragon) : uiRole->Figure(isDragon)).Owner().Hide();
        }
    }

    void Idle(bool isDragon) {
        if (isOtherPanel) {
            otherPanel->SetDargonGodAniState(isDragon, UiRoleState::Move);
        } else {
            uiRole->SetLongShenAniState(isDragon, UiRoleState::Move);
        }
    }

    void SetFire(bool isShow) {
        if (isOtherPanel) {
            otherPanel->SetFireEffect(isShow);
        } else {
            uiRole->SetSpecialEffect(isShow);
        }
    }
};

REGISTER(UIBaWangLongAni, Component, FIELDS(isOtherPanel, uiRole, otherPanel),
         CALLS(OnTransfromLongEnd, OnTransfromJiJiaEnd, OnSpecialStart, OnSpecialAniEnd, OnComeinFire, OnComeinEnd));

/// On a figure's idle state: every few seconds the figure shows off.
class UIDragronGodIdleAni : public StateBehaviour {
public:
    static constexpr float kInterval = 3;

    bool isOtherPanel = false;
    bool isJiJia = false;
    float specialShowTime = kInterval;  // seconds to the next time

    void OnUpdate(Animator& animator, const AnimatorStateInfo& /*state*/) override {
        specialShowTime -= Time::Delta();
        // The wait starts afresh instead of carrying the overshoot over: 0.01 seconds left and a
        // frame of 0.02 give -0.01, and the next wait is 3 seconds, not 2.99.
        if (specialShowTime <= 0) {
            specialShowTime = kInterval;
            ShowOff(animator.Owner());
        }
    }

private:
    void ShowOff(const Object& figure) const {
        if (!isOtherPanel) {
            figure.GetInParents<UiRole>()->SetLongShenAniState(true, UiRoleState::Special);
            return;
        }
        if (isJiJia) {
            WDebug::WLog("name", figure.Name());
        }
        // The figure asks for its own trick: `isJiJia` false selects the dragon, true the mecha.
        figure.GetInParents<UIRoleOnOtherPanel>()->SetDargonGodAniState(!isJiJia, UiRoleState::Special);
    }
};

REGISTER(UIDragronGodIdleAni, StateBehaviour, FIELDS(isOtherPanel, isJiJia, specialShowTime));

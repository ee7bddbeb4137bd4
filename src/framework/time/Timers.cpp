// Components that hide, show or blink an object by the clock.

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "state/Data.h"

/// Keeps its object hidden for a while, once in its life.
class Delay : public Component {
public:
    float delayTime = 1;

    void DelayFunc() { Owner().Show(); }

private:
    void Start() override {
        Owner().Hide();
        AfterEvenIfHidden(delayTime, [this] { DelayFunc(); });
    }
};

REGISTER(Delay, Component, FIELDS(delayTime), CALLS(DelayFunc));

/// Hides its object some time after it is shown, or when an animation has played through.
class DealyHide : public Component {
public:
    float delayHideTm = 0;
    bool beDelayOnAniTM = false;  // waits for the animator, not for the time
    Ref<Animator> myAnimator;

private:
    void OnEnable() override {
        if (!beDelayOnAniTM) {
            After(delayHideTm, [this] { Owner().Hide(); });
        }
    }

    void Update() override {
        if (beDelayOnAniTM && myAnimator && myAnimator->CurrentState().HasEnded()) {
            Owner().Hide();
        }
    }
};

REGISTER(DealyHide, Component, FIELDS(delayHideTm, beDelayOnAniTM, myAnimator));

/// Blinks another object, with a longer gap after every few blinks.
class DealyHideOrShow : public Component {
public:
    Ref<Object> ControlObj;
    float showTm = 0;
    float hideTm = 0;
    float ShowDelayTm = 0;      // the longer gap
    int ShowNum = 0;            // blinks between two of them
    bool beIgnoreTime = false;  // blinks on while the game is paused

private:
    void OnEnable() override { Run(Blink()); }

    Routine Blink() {
        if (ControlObj && ControlObj->IsActive()) {
            co_await SwitchAfter(showTm, false);
        }
        co_await SwitchAfter(hideTm, true);
        while (true) {
            for (int blink = 1; blink < ShowNum; ++blink) {
                co_await BlinkOnce(hideTm);
            }
            co_await BlinkOnce(ShowDelayTm);
        }
    }

    Routine BlinkOnce(float gap) {
        co_await SwitchAfter(showTm, false);
        co_await SwitchAfter(gap, true);
    }

    Routine SwitchAfter(float seconds, bool isShown) {
        if (beIgnoreTime) {
            co_await Data::self->GameDelayTime(seconds);
        } else {
            co_await Seconds(seconds);
        }
        if (ControlObj) {
            ControlObj->SetActive(isShown);
        }
    }
};

REGISTER(DealyHideOrShow, Component, FIELDS(ControlObj, showTm, hideTm, ShowDelayTm, ShowNum, beIgnoreTime));

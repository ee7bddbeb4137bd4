#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Animator;

/// The red packet on the chapter screen. A click flies it to its spot and opens it, and then the red-packet pack.
class BtnYSQ : public Component {
public:
    Ref<Object> partentTrans;  // where it flies to
    Ref<Object> trans;         // the button itself
    Ref<Object> background;    // the veil while it opens
    Ref<Object> openParticle;
    Ref<Animator> myAnimator;  // "Open", and the state "RedParket_Open"

    bool beShowYSQBtn = false;
    int state = 0;  // 0 closing, 1 waiting, 2 flying, 3 opening, 4 watching it open
    Vec2 initPos;

    /// A press: only a waiting button opens; any other only sounds.
    void SetOpen();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void Fly();
    void Opened();
};

// Components that make their object go along with something else.

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "player/tank/Player.h"

/// Hides its object when an animation has played through.
class AnimatorHide : public Component {
public:
    Ref<Animator> myAnimator;

private:
    void Update() override {
        if (myAnimator && myAnimator->CurrentState().HasEnded()) {
            Owner().Hide();
        }
    }
};

REGISTER(AnimatorHide, Component, FIELDS(myAnimator));

/// Keeps the local position of another object.
class FollowByBody : public Component {
public:
    Ref<Object> BodyTF;

private:
    void Update() override {
        if (BodyTF && !Near(Owner().LocalPosition(), BodyTF->LocalPosition())) {
            Owner().SetLocalPosition(BodyTF->LocalPosition());
        }
    }
};

REGISTER(FollowByBody, Component, FIELDS(BodyTF));

/// Gives an effect one local pose for each way that the tank can face. It is authored in the one for the right.
class ParticleMirror : public Component {
public:
    Vec3 origanlPt{0};
    Vec3 origanlAngle{0};
    Vec3 leftPt{0};
    Vec3 leftAngle{0};

private:
    // It may have been hidden in the other pose, and its first frame may already be drawn.
    void OnEnable() override { SetPose(!Player::self || Player::self->isLookRight); }

    void Update() override {
        if (Player::self && Player::self->isLookRight != isLookRight) {
            SetPose(!isLookRight);
        }
    }

    void SetPose(bool isRight) {
        isLookRight = isRight;
        Owner().SetLocalPosition(isRight ? origanlPt : leftPt);
        Owner().SetLocalEulerAngles(isRight ? origanlAngle : leftAngle);
    }

    bool isLookRight = true;
};

REGISTER(ParticleMirror, Component, FIELDS(origanlPt, origanlAngle, leftPt, leftAngle));

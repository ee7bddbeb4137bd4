#pragma once

#include "engine/audio/AudioClip.h"
#include "player/Biont.h"

class Rigidbody;

/// A piece of scenery that shots knock over. It is a target until it has come to rest.
class DestroyObjScene : public Biont {
public:
    Vec3 destroyFouce;  // pushed with this on every hit
    Ref<Rigidbody> mRigibady;
    List<Ref<Rigidbody>> desObjRigibady;  // its pieces, let go at the first hit
    Ref<Object> shootTargetPoint;
    AudioClip downAC;  // as it starts to tip

    float recordTime = 0.1f;
    Vec3 recordFirstPosition;
    bool isStartDown = false;

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;
    void DestroyObj();

protected:
    Ref<Object> AimPoint() const override { return shootTargetPoint; }

private:
    friend Registration<DestroyObjScene>;

    void Start() override;
    void Update() override;
    void CheckDownGround();
    void ComeToRest();
};

/// Hides a falling object once it lies still.
class CheckDownGround : public Component {
public:
    bool isStartDown = false;
    Vec3 recordFirstPosition;
    float recordTime = 0.1f;

private:
    friend Registration<CheckDownGround>;

    void Start() override;
    void Update() override;
    void CheckDown();
};

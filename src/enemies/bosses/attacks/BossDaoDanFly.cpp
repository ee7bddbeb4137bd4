#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

/// A missile that turns, climbs out of the view and marks where the tank stands. A bomb falls on the mark later.
class BossDaoDanFly : public Component {
public:
    float DeviationNum = 0;  // degrees of pitch that it turns before it flies
    float rotateTm = 0;
    float moveSpeed = 0;
    float acceleration = 0;
    float DelayCreatBoom = 0;  // seconds from the launch; longer than the climb
    Ref<Object> hongYangPing;  // the bomb
    Ref<Object> hongYangSign;  // the mark

private:
    static constexpr float kDropHeight = 100;

    void OnEnable() override {
        isCreatSign = false;
        isCanFly = false;
        curMoveSpeed = moveSpeed;
        turn = Tween::Rotate(Owner(), Owner().EulerAngles() + Vec3(DeviationNum, 0, 0), rotateTm)
                   .OnComplete(Guarded([this] { isCanFly = true; }));
        Tool::SetCoroutine(
            *this, [this] { DropBomb(); }, DelayCreatBoom);
    }

    void Update() override {
        if (!isCanFly) {
            return;
        }
        Owner().Translate(kForward * (curMoveSpeed * Tool::deltaTime));
        curMoveSpeed += acceleration * Tool::deltaTime;
        if (!isCreatSign && !CameraMgr::self->IsInCameraViewY(Owner().Position().y, 0)) {
            isCreatSign = true;
            dropPos = Player::self->Owner().Position();
            Data::self->objectPool->SetSpawn(hongYangSign, dropPos);
        }
    }

    void OnDisable() override {
        turn.Kill();
        Owner().SetRotation(kNoRotation);
    }

    void DropBomb() {
        Data::self->objectPool->SetSpawn(hongYangPing, dropPos + kUp * kDropHeight);
        Owner().Hide();
    }

    Tween turn;
    bool isCreatSign = false;
    bool isCanFly = false;
    float curMoveSpeed = 0;
    Vec3 dropPos;
};

REGISTER(BossDaoDanFly, Component,
         FIELDS(DeviationNum, rotateTm, moveSpeed, acceleration, DelayCreatBoom, hongYangPing, hongYangSign));

#pragma once

#include "enemies/base/Enemy.h"

/// A pig that hangs from a balloon beside the tank. The first hit, or a few seconds of waiting, bursts the balloon; it
/// then falls, lands and fights like any other monster. Until it lands it cannot be hurt.
class BalloonPig : public Enemy {
public:
    Ref<Object> ball;
    bool isAttackDown = false;  // the balloon has burst
    Ref<Object> ballBomEffect;
    bool isLand = false;
    Ref<Object> shootTarPosOnLand;  // where weapons aim once it stands on the ground
    float waitTm = 5;               // seconds of hovering before the balloon bursts by itself
    float downTm = 0;
    bool isDown = false;  // the hover countdown runs
    List<Ref<Object>> bodys;

    void SetComeState() override;
    bool GetIsCanBeAdsorption(Ref<Tornado> holder) override;
    bool CreateBubble() override;

    void SetBodys(bool isShow);

    /// Starts the hover countdown, once a life.
    void SetCountDown();

protected:
    void SubAwake() override;
    void SubOnEnable() override;
    void SubDisable() override;
    void SubUpdate() override;
    bool IsCanReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm) override;

private:
    void BurstBalloon();

    Ref<Object> flyingAimPoint;
};

/// A monster that floats down under a parachute, lands near the tank's height and turns to it.
class Monster1_jiangluosan : public Enemy {
public:
    Ref<Object> jiangluosan;
    float movedownSpeed = 0;
    Ref<Object> fallDownEffect;

    void SetComeState() override;

    /// Turns toward its target, and mirrors the model when that leaves it facing left. Without a target, it does so
    /// once the target is back: until then it faces the camera, as it did under its parachute.
    void FaceTargetOnLanding();

protected:
    void SubOnEnable() override { isTurnPending = false; }
    void SubUpdate() override;

private:
    bool isTurnPending = false;
};

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "player/tank/Player.h"

/// A tween that runs on a whirlwind's object while that is shown.
class TornadoMotion : public Component {
public:
    float time = 1;
    Ease ease = Ease::OutQuad;
    LoopType _looptype = LoopType::Restart;
    bool isUnscaled = false;

protected:
    void OnDisable() override { Tween::KillAll(Owner()); }

    void Play(const Tween& tween, bool isLooped) const {
        tween.SetEase(ease).SetLoops(isLooped ? Tween::kForever : 1, _looptype).SetRealTime(isUnscaled);
    }
};

/// Sends its object from one point to another, both given in the tank's own axes.
class TornadoMove : public TornadoMotion {
public:
    Vec3 disPositionV3;
    Vec3 addLocalMoveV3;
    bool isLoop = false;

    TornadoMove() { _looptype = LoopType::Yoyo; }

private:
    void OnEnable() override {
        const Object& tank = Player::self->Owner();
        Owner().SetPosition(tank.TransformPoint(disPositionV3));
        Play(Tween::Move(Owner(), tank.TransformPoint(addLocalMoveV3), time), isLoop);
    }
};

/// Spins its object, and puts it straight again afterwards.
class TornadoRotate : public TornadoMotion {
public:
    Vec3 RotateV3;
    bool IsLoop = false;

private:
    void OnCreate() override { InitV3 = Owner().LocalEulerAngles(); }

    void OnEnable() override {
        Play(Tween::RotateLocal(Owner(), InitV3 + RotateV3, time, RotateMode::Beyond360), IsLoop);
    }

    void OnDisable() override {
        TornadoMotion::OnDisable();
        Owner().SetLocalEulerAngles(InitV3);
    }

    Vec3 InitV3;
};

REGISTER(TornadoMotion, Component, FIELDS(time, ease, _looptype, isUnscaled));
REGISTER(TornadoMove, TornadoMotion, FIELDS(disPositionV3, addLocalMoveV3, isLoop));
REGISTER(TornadoRotate, TornadoMotion, FIELDS(RotateV3, IsLoop));

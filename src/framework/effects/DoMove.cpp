#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "state/Data.h"

/// Glides its object from where it was made by an offset, whenever it is shown.
class DoMoveControl : public Component {
public:
    Vec3 addLocalMoveV3{0};
    float time = 1;  // seconds a move
    bool isLoop = false;
    bool isUnscaled = false;  // on real time
    LoopType _looptype = LoopType::Yoyo;

protected:
    void OnEnable() override {
        Owner().SetLocalPosition(InitLocalPositionV3);
        tweener = Tween::MoveLocal(Owner(), InitLocalPositionV3 + addLocalMoveV3, time)
                      .SetEase(Ease::InOutQuad)
                      .SetLoops(isLoop ? Tween::kForever : 1, _looptype)
                      .SetRealTime(isUnscaled);
    }

    Tween tweener;

private:
    void OnCreate() override { InitLocalPositionV3 = Owner().LocalPosition(); }
    void OnDisable() override { Tween::KillAll(Owner()); }

    Vec3 InitLocalPositionV3{0};
};

REGISTER(DoMoveControl, Component, FIELDS(addLocalMoveV3, time, isLoop, isUnscaled, _looptype));

/// The same move, with a rest every so often.
class DoMove : public DoMoveControl {
public:
    float stilltime = 0;      // seconds of moving between rests
    float loopdelaytime = 0;  // seconds a rest

private:
    void OnEnable() override {
        DoMoveControl::OnEnable();
        if (stilltime > 0 && loopdelaytime != 0) {
            Run(RestNowAndThen());
        }
    }

    Routine RestNowAndThen() {
        while (true) {
            co_await Data::self->GameDelayTime(stilltime);
            tweener.Pause();
            co_await Data::self->GameDelayTime(loopdelaytime);
            tweener.Resume();
        }
    }
};

REGISTER(DoMove, DoMoveControl, FIELDS(stilltime, loopdelaytime));

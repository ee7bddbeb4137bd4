#pragma once

#include "engine/animation/Tween.h"
#include "player/Biont.h"
#include "world/objects/AddRewardObj.h"

class WalkPathControl;

/// One of the racing pigs that run ahead of the tank along a path of their own. Hits make it stumble and drop coins,
/// but never hurt it. The pig in place 1 takes the buttons away when it sets off; the pig in place 3 walks the tank
/// along a path and gives the buttons back.
class MonsterPig : public Biont {
public:
    Ref<WalkPathControl> guideWalkPath;
    float guideRunSpeed = 0;  // units a second, and what every change of speed is measured against
    AddRewardObj addRewardObj;
    Vec3 colliderSize;  // from its place to the middle of its body
    int curPosition = 0;
    Ref<WalkPathControl> playerPath;

    bool pigStartGuide = false;  // the entrance is over and the run has yet to start: only then do hits count
    Tween moveTween;

    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;

    void CheckPigGuideWalk();

    /// Ends the window for hits, and runs the guide path, at whose end the pig goes.
    void PigRun();

    void Run(const WalkPathControl& path, float runSpeed, bool isGuide, std::function<void()> completeCallBack);

    /// Another running speed, in units a second, for the run under way.
    void SetSpeed(bool isGuide, float speed);

private:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    void PassWaypoint(const WalkPathControl& path, int index);
    void SetRunning();
};

/// The animation events of a guide pig's entrance: a dash, a jump, a landing and the start of the run.
class MonsterPigAni : public Component {
public:
    Ref<Object> movePig;
    float moveDistance = 0;
    float moveDelay = 0;
    float moveTime = 0;
    Vec3 jumpPos;
    float jumpTime = 0;
    Vec3 downPos;

    void OnComeInAni(int step);
};

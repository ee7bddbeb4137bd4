#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ease.h"
#include "engine/scene/Component.h"

class WalkPathControl;

/// A seesaw with an iron ball hanging over its far end. The player cuts the chain with a swipe, the ball drops, and
/// the tank standing on the near end is thrown along the path.
class SeesawManager : public Component {
public:
    bool isNeedTeach = false;
    Ref<WalkPathControl> path;  // of the throw
    float minDistance = 1;      // a swipe this near a link cuts the chain
    bool isUseCustomEase = false;
    Curve curve{1.0f};
    Ease ease = Ease::OutQuad;
    Ref<Object> qiaoqiaoban;       // the board
    Ref<Object> cutEffect;         // follows the finger
    List<Ref<Object>> chainPoint;  // the second one gives way when the chain is cut
    Ref<Object> teachObj;

    bool isUseSeesaw = false;
    int cutLayer = 0;
    bool isCanCut = false;
    List<Vec3> cutLinePoint;
    float collectTime = 0.05f;

    void QiaoDong();
    void PlayerMove();
    void ReleaseBall();
    void CollectLinePoint(Vec3 point);
    bool IsCutChain();

private:
    friend Registration<SeesawManager>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void Update() override;
};

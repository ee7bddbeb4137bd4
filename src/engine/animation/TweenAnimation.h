#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// A tween of its own object, set up in content.
class TweenAnimation final : public Component {
public:
    enum class Kind { Move, Rotate, Scale };

    Kind kind = Kind::Move;
    Vec3 to;  // local; for a UI node, a move is of the anchored position
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool from = false;
    bool realTime = false;
    bool autoPlay = true;  // whenever it is shown

    /// Starts afresh, from where the object stood before the last play.
    Tween Play();

    /// Stops, and puts the object back where it stood. Hiding does the same.
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween MakeTween();

    Tween tween;
    std::function<void()> putBack;
};

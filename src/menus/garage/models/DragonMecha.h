#pragma once

#include "engine/scene/Component.h"
#include "player/LongShenState.h"

class Animator;

/// The "StateI" of a menu model's animators.
enum class UiRoleState { None, Special, PaQi, Move, Transform, TransformCar, Stand, 变成机甲, 变成龙, 出场 };

/// A menu model that may have two figures, a dragon and its mecha, of which one is out at a time.
class DragonMecha : public Component {
public:
    using State = UiRoleState;

    Ref<Animator> baWangLongAni;  // the dragon
    Ref<Animator> jijiaAni;       // the mecha
    LongShenState curJiJiaState = LongShenState::机甲;

    Animator& Figure(bool isDragon) const;

    /// Shows the figure of `curJiJiaState` and hides the other.
    void ShowCurrentFigure();

protected:
    static void SetState(Animator& animator, State state);

    /// Starts both figures' halves of the change. The events of those clips hide the old one.
    void SwitchFigure();
};

#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// An area that turns pages when it is flicked. An EventTrigger binds its begin-drag, drag and click.
class SlideEventTrigger : public Component {
public:
    using Action = std::function<void()>;

    /// A flick to the right runs `btnleft`: the page on the left comes in.
    void setMoveAction(Action btnleft, Action btnright, Action btnclick);

    void SetBeginDrag();
    void SetDrag();
    void PointClick();

private:
    Action BtnLeft;
    Action BtnRight;
    Action BtnClick;
    float LastMousePositionX = 0;
};

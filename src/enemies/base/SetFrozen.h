#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// The ice on a frozen actor. It shows and hides its own object, and frosts the body.
class SetFrozen : public Component {
public:
    List<Ref<Object>> materialObj;  // the objects whose renderers are frosted

    void SetTurnFrozen();
    void SetTurnInit();

private:
    void OnCreate() override;
    void Tint(Color color);

    Color initColor = kClear;
};

#pragma once

#include "engine/scene/Component.h"

/// Shows one object and hides another while it is shown; hidden, it leaves both hidden.
class ShowOrHideEffect : public Component {
public:
    Ref<Object> showTF;
    Ref<Object> HideTF;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Merges the still scenery below it into batches, a while after it comes into play.
class StaticCombine : public Component {
private:
    void Start() override;
};

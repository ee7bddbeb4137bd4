#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Animator;

/// Tells a panel that its entrance animation has ended, on every frame from then on.
class PanelInAni : public Component {
public:
    Ref<Animator> inAni;

    void SetInAni(std::function<void()> action) { aniOverAction = std::move(action); }

private:
    void Update() override;

    std::function<void()> aniOverAction;
};

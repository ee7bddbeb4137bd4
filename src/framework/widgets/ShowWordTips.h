#pragma once

#include <functional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class Text;

/// One toast, which rises and fades.
class ShowWordTips : public Component {
public:
    Ref<Text> wordTip;

    /// Runs `action` when the tip is over.
    void ShowWordTip(std::string tip, std::function<void()> action);

private:
    void OnDisable() override { rise.Kill(); }

    Routine RiseAndFade(std::function<void()> endAction);

    Tween rise;
};

#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// The sound with which a button answers.
enum class ClickSound { Back, Click, Start };

/// Plays `E_Btn_Back`, `E_Btn_Click` or `E_Btn_Start`.
void PlayClickSound(ClickSound sound = ClickSound::Back);

/// The action, after that sound: for the buttons of a dialog, which needs no router.
std::function<void()> WithClickSound(std::function<void()> action, ClickSound sound = ClickSound::Back);

/// The companion of a screen that takes its clicks: none while the screen is busy, and each with a sound.
class ClickRouter : public Component {
protected:
    /// False during the screen's intro, and whenever else it must be left alone.
    virtual bool TakesClicks() const = 0;

    /// Makes a button run an action, through the shared click gate. Call it from OnCreate.
    void Route(Ref<Object> button, std::function<void()> action, ClickSound sound = ClickSound::Back);
};

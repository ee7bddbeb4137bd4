#pragma once

#include <functional>

#include "hud/widgets/Banner.h"

/// The banner of a win, whose end leads on to the next screen.
class GameWinAni : public Banner {
public:
    void showWinAni(std::function<void()> callback);

private:
    void OnEnded() override;

    std::function<void()> backAction;
};

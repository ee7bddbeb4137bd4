#include "hud/widgets/GameWinAni.h"

#include "engine/reflect/Register.h"

REGISTER(GameWinAni, Banner);

void GameWinAni::showWinAni(std::function<void()> callback) {
    Owner().Show();
    backAction = std::move(callback);
}

void GameWinAni::OnEnded() {
    if (backAction) {
        // A screen that fails to open must not be tried again in every frame.
        Safely(backAction);
    }
}

#pragma once

#include "engine/scene/Component.h"

/// On the endless goal screen's start button: starts a run, once its energy has been paid.
class BtnEndless : public Component {
public:
    static constexpr auto kSceneName = "EndLessMode";

    void btnWujin();

private:
    Routine StartRun();
    static Routine LoadScene(const std::string& sceneName);
    static void InitTryRole();
};

#pragma once

#include "engine/scene/Component.h"

/// The HUD's banners in the sky.
class FlyRunPanel : public Component {
public:
    static void SetShowFlyStart() { NotYetWritten("FlyRunPanel::SetShowFlyStart"); }
    static void SetShowBossComeWarn() { NotYetWritten("FlyRunPanel::SetShowBossComeWarn"); }
};

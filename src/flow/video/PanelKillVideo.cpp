#include "flow/video/PanelKillVideo.h"

#include <utility>

#include "engine/reflect/Register.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"

REGISTER(PanelKillVideo, Component);

void PanelKillVideo::Update() {
    if (const auto action = std::exchange(videoSuccessCall, nullptr)) {
        action();
    }
    TimeScale::SetPause(false);
    UiMgr::self->HidePanel("PanelKillVideo");
}

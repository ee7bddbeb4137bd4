/*
 * Ends its movie by handing its stored action and its panel name to Close().
 */
#include "flow/video/PanelKillVideo.h"

#include "engine/reflect/Register.h"

REGISTER(PanelKillVideo, CutScenePanel);

void PanelKillVideo::End() {
    Close(videoSuccessCall, "PanelKillVideo");
}

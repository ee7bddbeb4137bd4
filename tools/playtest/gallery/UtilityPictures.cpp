#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/utility/VeskoCameraFade.h"
#include "framework/utility/VeskoLog.h"
#include "framework/utility/VeskoToolView.h"
#include "framework/utility/calculator/JiSuanQiPanel.h"
#include "framework/utility/device/ShowMemoryInfo.h"
#include "playtest/Playtest.h"
#include "playtest/gallery/LivePanel.h"

namespace {

VeskoToolView& Viewer() {
    return *VeskoToolView::instance;
}

/// The viewer with its counter, and the fade, outlive scenes: none may reach the next picture.
void PutAway(Playtest& /*game*/) {
    if (VeskoToolView::instance) {
        VeskoToolView::instance->Owner().Destroy();
    }
    if (VeskoCameraFade::HasInstance()) {
        VeskoCameraFade::Instance()->Owner().Destroy();
    }
    Time::SetScale(1);
}

/// Each picture starts from the demo scene as it loads.
LivePanel::Opener InDemo(std::function<void()> arrange) {
    return [arrange = std::move(arrange)](Playtest& game) {
        game.LoadScene("UtilityDemo");
        arrange();
    };
}

void ShowLog() {
    Viewer().type = ToolViewType::LOG;
    VeskoLog::Log("坦克", 3, List<int>{1, 2});
    VeskoLog::Warning("飞机", nullptr);
    VeskoLog::Error("跟随目标为空");
}

// Added from the viewer's page, which is then put away so that the counter stands alone in the corner.
void ShowCounter() {
    Viewer().isToolMini = true;
    Viewer().fpsObj = Viewer().Owner().Add<VeskoFPS>();
    Viewer().fpsObj->speedBln = true;
}

// Half of the screens' opening time.
void CoverHalfway() {
    VeskoCameraFade::Instance()->FadeIn(4, nullptr);
}

void ShowMemory() {
    Viewer().isToolMini = true;
    World::Find("Memory")->Get<ShowMemoryInfo>()->SetEnabled(true);
}

void Calculate() {
    Viewer().isToolMini = true;
    JiSuanQiPanel& panel = *World::Find("Calculator")->GetInChildren<JiSuanQiPanel>(Hidden::Include);
    panel.Owner().Show();
    // 12 + 3 * 4, then equals.
    for (const int key : {8, 9, 15, 10, 7, 4, 14}) {
        panel.ClickNu(key);
    }
}

const LivePanel kToolView("utility/tool_view", InDemo([] {}), PutAway);
const LivePanel kLogView("utility/log_view", InDemo(ShowLog), PutAway);
const LivePanel kTimeScale("utility/time_scale", InDemo([] { Viewer().type = ToolViewType::TIME_SCALE; }), PutAway);
const LivePanel kCounter("utility/frame_counter", InDemo(ShowCounter), PutAway);
const LivePanel kFade("utility/fade_halfway", InDemo(CoverHalfway), PutAway);
const LivePanel kMemory("utility/memory", InDemo(ShowMemory), PutAway);
const LivePanel kCalculator("utility/calculator", InDemo(Calculate), PutAway);

}  // namespace

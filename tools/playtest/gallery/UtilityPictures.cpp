#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "framework/utility/VeskoCameraFade.h"
#include "framework/utility/VeskoLog.h"
#include "framework/utility/VeskoToolView.h"
#include "framework/utility/calculator/JiSuanQiPanel.h"
#include "framework/utility/device/ShowMemoryInfo.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"

namespace {

constexpr float kSettleSeconds = 0.5f;

VeskoToolView& Viewer() {
    return *VeskoToolView::instance;
}

/// Each picture starts from the demo scene as it loads.
Bitmap Photograph(Playtest& game, const std::function<void()>& arrange, float seconds = kSettleSeconds) {
    // The viewer with its counter, and the fade, outlive scenes.
    if (VeskoToolView::instance) {
        VeskoToolView::instance->Owner().Destroy();
    }
    if (VeskoCameraFade::HasInstance()) {
        VeskoCameraFade::Instance()->Owner().Destroy();
    }
    game.LoadScene("UtilityDemo");
    arrange();
    game.RunFor(seconds);
    const Bitmap picture = Graphics::TakePicture();
    Time::SetScale(1);
    return picture;
}

void ShowLog() {
    Viewer().type = ToolViewType::LOG;
    VeskoLog::Log("坦克", 3, List<int>{1, 2});
    VeskoLog::Warning("飞机", nullptr);
    VeskoLog::Error("跟随目标为空");
}

void ShowCounter() {
    Viewer().type = ToolViewType::FPS;
    Viewer().fpsObj = Viewer().Owner().Add<VeskoFPS>();
    Viewer().fpsObj->speedBln = true;
}

void CoverHalfway() {
    VeskoCameraFade::Instance()->FadeIn(2, nullptr);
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

void AddUtilityPictures(Playtest& game, Gallery& gallery) {
    gallery.Add("utility/tool_view", [&] { return Photograph(game, [] {}); });
    gallery.Add("utility/log_view", [&] { return Photograph(game, ShowLog); });
    gallery.Add("utility/time_scale",
                [&] { return Photograph(game, [] { Viewer().type = ToolViewType::TIME_SCALE; }); });
    gallery.Add("utility/frame_counter", [&] { return Photograph(game, ShowCounter); });
    gallery.Add("utility/fade_halfway", [&] { return Photograph(game, CoverHalfway, 1); });
    gallery.Add("utility/memory", [&] { return Photograph(game, ShowMemory); });
    gallery.Add("utility/calculator", [&] { return Photograph(game, Calculate); });
}

const GallerySection kUtility("utility", AddUtilityPictures);

}  // namespace

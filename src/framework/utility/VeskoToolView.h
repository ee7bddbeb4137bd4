#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"

/// A frame counter in the top-left corner. Five taps in a row there show or hide buttons that set the time scale.
class VeskoFPS : public Component {
public:
    static constexpr int kTapsToToggle = 5;
    static constexpr float kHalfSecond = 0.5f;

    Rect labRec = Gui::Area(10, 10, 100, 32);
    Color fontColor{1, 0, 0, 1};
    float fpsNum = 0;
    int count = 0;  // frames in the current half second
    float time = 0;
    GuiStyle sty;
    int touchNum = 0;  // consecutive taps in the corner
    std::array<float, 5> speedArr{0.2f, 0.5f, 1, 2, 3};
    bool speedBln = false;
    Rect speedRect{};
    GuiStyle speedSty;

private:
    void OnCreate() override;
    void Update() override;
    void OnGui() override;

    void CountTap();
};

enum class ToolViewType { TOOL, LOG, TIME_SCALE, FPS };

/// An overlay for testers: the utility log, time-scale buttons and a switch for the frame counter.
class VeskoToolView : public Component {
public:
    static constexpr int kLogLength = 8192;

    static inline Ref<VeskoToolView> instance;

    /// Puts the overlay up, on an object of its own, unless it is up already.
    static void Show();
    static void Log(std::string_view text);

    /// Adds a numbered line to the log page, unless the filter leaves it out. Old lines go when the text grows long.
    void LogSelf(std::string_view text);

    int btnW = 0;
    int btnH = 0;
    ToolViewType type = ToolViewType::TOOL;
    GuiStyle btnSty;
    int fontSize = 28;
    bool isToolMini = false;
    std::string logStr;
    int logCount = 0;
    int logLenght = kLogLength;
    Vec2 scrollVec{0, 0};
    std::string logFindStr;
    GuiStyle txtSty;
    Ref<VeskoFPS> fpsObj;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGui() override;

    Vec2 ButtonSize() const;
    void DrawTool();
    void DrawLog();
    void DrawTimeScale();
    void DrawFps();
};

/*
 * Draws two overlays in immediate mode: a frame counter and a tool view with pages for the log,
 * the time scale and the counter. The tool view is reached through a static instance, which
 * OnCreate sets and OnDestroy clears, and log lines arrive through it. Its OnGui draws the page
 * named by type, and a pressed button changes type for the next pass. Both overlays set the same
 * global time scale.
 */
#include "framework/utility/VeskoToolView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Object.h"
#include "framework/utility/VeskoLog.h"

REGISTER(VeskoFPS, Component, FIELDS(fontColor), STATE(touchNum, speedBln));
REGISTER(VeskoToolView, Component, STATE(type, isToolMini, logStr, logCount, logFindStr));

namespace {

bool IsLandscape() {
    return Screen::Height() < Screen::Width();
}

float ScreenWidth() {
    return static_cast<float>(Screen::Width());
}

float ScreenHeight() {
    return static_cast<float>(Screen::Height());
}

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so every other byte
    // begins a character. This keeps Chinese text from being cut in the middle of one.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

/// Where the character after the first `count` begins.
size_t AfterCharacters(std::string_view text, int count) {
    size_t at = 0;
    for (int seen = 0; at < text.size(); ++at) {
        // For a one-byte letter, a three-byte character and another letter, a count of 2 gives
        // byte 4. Text with no more than count characters gives its full size.
        if (StartsCharacter(text[at]) && seen++ == count) {
            return at;
        }
    }
    return at;
}

std::string ScaleText(float scale) {
    return fmt::format("{}", scale);
}

// The overlays wear the game's colours: purple keys with a dark rim, outlined letters.
constexpr Color kKeyPurple = Color::Hex(0x8E5BE0, 0.95f);
constexpr Color kFieldCream = Color::Hex(0xFFF6E0, 0.95f);
constexpr Color kInk = Color::Hex(0x2B1B4D);
constexpr float kOutline = 0.12f;

GuiStyle KeyStyle(float fontSize) {
    return {.fontSize = fontSize, .stroke = kOutline, .plate = kKeyPurple};
}

GuiStyle FieldStyle(float fontSize) {
    return {.fontSize = fontSize, .textColor = kInk, .plate = kFieldCream};
}

GuiStyle RedText(GuiStyle style) {
    style.textColor = Color{1, 0, 0, 1};
    style.stroke = kOutline;
    style.strokeColor = kWhite;
    return style;
}

}  // namespace

void VeskoFPS::OnCreate() {
    Owner().KeepAcrossScenes();
    // Sizes follow the screen. At 1920 by 1080 the label is 192 wide and about 77 high, with a
    // font size of 77.
    const float width = ScreenWidth() * (IsLandscape() ? 0.1f : 0.12f);
    const float height = width * 0.4f;
    labRec = Gui::Area(height * 0.4f, height * 0.4f, width, height);
    sty = RedText(sty);
    // Replaces the red that RedText has just set; the white outline stays.
    sty.textColor = fontColor;
    sty.fontSize = std::round(width * 20 / 50);
    speedSty = KeyStyle(sty.fontSize * 0.6f);
    // Five speeds make a button one eighth of the screen wide. OnGui begins the row two widths in,
    // clear of the label.
    const int buttonWidth = Screen::Width() / (static_cast<int>(speedArr.size()) + 3);
    const int buttonHeight = Screen::Height() / (IsLandscape() ? 10 : 20);
    speedRect = Gui::Area(static_cast<float>(buttonWidth), static_cast<float>(buttonHeight / 3),
                          static_cast<float>(buttonWidth), static_cast<float>(buttonHeight));
}

void VeskoFPS::Update() {
    count += 1;
    time += Time::Delta();
    if (time >= kHalfSecond) {
        // Frames in half a second, doubled: 30 frames read as 60 FPS.
        fpsNum = static_cast<float>(count * 2);
        count = 0;
        // Subtracting rather than zeroing carries the excess into the next half second, so the
        // intervals don't drift.
        time -= kHalfSecond;
    }
    // Only a single finger counts, and only in the frame it goes down. CountTap relies on this, as
    // it reads the first touch without checking that there is one.
    const bool tapped = Input::TouchCount() == 1 && Input::Touches().front().pressed;
    if (tapped) {
        CountTap();
    }
}

void VeskoFPS::CountTap() {
    // Touches count from the bottom, the label from the top.
    const Vec2 point = Input::Touches().front().position;
    // The corner reaches to twice the label's far edges, which makes it easier to hit. A tap
    // outside it starts the count again.
    const bool inCorner = point.x < 2 * labRec.max.x && point.y > ScreenHeight() - 2 * labRec.max.y;
    if (!inCorner) {
        touchNum = 0;
        return;
    }
    touchNum += 1;
    if (touchNum == kTapsToToggle) {
        // Starting from zero lets the next five taps hide the buttons again.
        touchNum = 0;
        speedBln = !speedBln;
    }
}

void VeskoFPS::OnGui() {
    std::string text = fmt::format("FPS: {}", std::lround(fpsNum));
    if (speedBln) {
        text += "\nTS:" + ScaleText(Time::Scale());
    }
    // The text runs on past the label rather than wrapping in it.
    Gui::Label(Gui::Area(labRec.min.x, labRec.min.y, ScreenWidth() - labRec.min.x, ScreenHeight()), text, sty);
    if (!speedBln) {
        return;
    }
    const Vec2 size = speedRect.max - speedRect.min;
    // Only the size and top of speedRect are used here; the left edge comes from the button width.
    Gui::Row row(Vec2(2 * size.x, speedRect.min.y), size);
    for (const float speed : speedArr) {
        if (Gui::Button(row.Next(), ScaleText(speed), speedSty)) {
            Time::SetScale(speed);
        }
    }
}

void VeskoToolView::Show() {
    if (!instance) {
        const Ref<Object> view = Object::Create("VeskoLogView");
        view->KeepAcrossScenes();
        view->Add<VeskoToolView>();
    }
}

// Without an overlay the line is dropped here, so the log page holds only what came in while it
// was up.
void VeskoToolView::Log(std::string_view text) {
    if (instance) {
        instance->LogSelf(text);
    }
}

void VeskoToolView::LogSelf(std::string_view text) {
    // The filter acts as lines arrive: changing it neither hides lines already kept nor brings
    // back those left out. Empty text passes.
    if (!logFindStr.empty() && !text.empty() && text.find(logFindStr) == std::string_view::npos) {
        return;
    }
    // The limit is tested before the new line is added, so the text can run past it by that line.
    // Dropping half the limit at once makes trimming rare: 8200 characters lose 4096 and keep
    // 4104.
    if (CharacterCount(logStr) > logLenght) {
        logStr.erase(0, AfterCharacters(logStr, logLenght / 2));
    }
    logStr += fmt::format("\n[{}]{}", logCount, text);
    logCount += 1;
}

void VeskoToolView::OnCreate() {
    instance = this;
    const int width = Screen::Width();
    const int height = Screen::Height();
    // Measured once, on creation: a 1920 by 1080 screen gives buttons of 120 by 135.
    btnW = IsLandscape() ? width / 16 : width / 8;
    btnH = IsLandscape() ? height / 8 : height / 16;
    type = ToolViewType::TOOL;
    fontSize = Settings::services == Services::Editor ? 16 : 28;
}

void VeskoToolView::OnDestroy() {
    // Another view may have taken over the static reference by now, and it must not be cleared
    // then.
    if (instance == this) {
        instance = nullptr;
    }
}

Vec2 VeskoToolView::ButtonSize() const {
    return Vec2(btnW, btnH);
}

void VeskoToolView::OnGui() {
    // Built anew on each pass, so a change of fontSize shows at once.
    btnSty = KeyStyle(static_cast<float>(fontSize));
    txtSty = RedText({.fontSize = static_cast<float>(fontSize)});
    switch (type) {
        case ToolViewType::TOOL:
            DrawTool();
            break;
        case ToolViewType::LOG:
            DrawLog();
            break;
        case ToolViewType::TIME_SCALE:
            DrawTimeScale();
            break;
        case ToolViewType::FPS:
            DrawFps();
            break;
    }
}

void VeskoToolView::DrawTool() {
    if (isToolMini) {
        if (Gui::Button(Gui::Area(0, 0, btnW / 2.0f, btnH / 2.0f), "+", btnSty)) {
            isToolMini = false;
        }
        return;
    }
    Gui::Row row(Vec2(0), ButtonSize());
    if (Gui::Button(row.Next(), "收起", btnSty)) {
        isToolMini = true;
    }
    if (Gui::Button(row.Next(), "LOG", btnSty)) {
        type = ToolViewType::LOG;
    }
    if (Gui::Button(row.Next(), "Time", btnSty)) {
        type = ToolViewType::TIME_SCALE;
    }
    if (Gui::Button(row.Next(), "FPS", btnSty)) {
        type = ToolViewType::FPS;
    }
}

void VeskoToolView::DrawLog() {
    Gui::Row row(Vec2(0), ButtonSize());
    if (Gui::Button(row.Next(), "返回", btnSty)) {
        type = ToolViewType::TOOL;
    }
    if (VeskoLog::IsOpen()) {
        if (Gui::Button(row.Next(), "关", btnSty)) {
            // Closing also empties the page and restarts the numbering. It shuts VeskoLog as a
            // whole, so its lines stop reaching the engine's log too.
            logCount = 0;
            logStr.clear();
            VeskoLog::Close();
        }
    } else if (Gui::Button(row.Next(), "开", btnSty)) {
        VeskoLog::Open();
    }
    Gui::TextField(row.Next(2), logFindStr, FieldStyle(static_cast<float>(fontSize)));

    const float textWidth = ScreenWidth() - 30;
    // Measured with the same width and style as the label below, or the scroll range wouldn't
    // match the text drawn.
    const float textHeight = Gui::LabelHeight(logStr, textWidth, txtSty);
    // Starts below the button row and leaves half a button's height free at the bottom.
    const Rect area = Gui::Area(0, static_cast<float>(btnH), ScreenWidth() - 10, ScreenHeight() - 1.5f * btnH);
    const Gui::ScrollView scroll(area, scrollVec, Vec2(textWidth, textHeight));
    Gui::Label(Gui::Area(0, 0, textWidth, textHeight), logStr, txtSty);
}

void VeskoToolView::DrawTimeScale() {
    Gui::Row row(Vec2(0), ButtonSize());
    if (Gui::Button(row.Next(), "返回", btnSty)) {
        type = ToolViewType::TOOL;
    }
    if (Gui::Button(row.Next(), "恢复", btnSty)) {
        Time::SetScale(1);
    }
    if (Gui::Button(row.Next(), "暂停 " + ScaleText(Time::Scale()), btnSty)) {
        Time::SetScale(0);
    }
    static constexpr std::pair<const char*, float> kSpeeds[] = {
        {"0.2X", 0.2f}, {"0.6X", 0.6f}, {"1.5X", 1.5f}, {"2X", 2}, {"3X", 3}};
    Gui::Row speeds(Vec2(0, btnH), ButtonSize());
    for (const auto& [label, scale] : kSpeeds) {
        if (Gui::Button(speeds.Next(), label, btnSty)) {
            Time::SetScale(scale);
        }
    }
}

void VeskoToolView::DrawFps() {
    Gui::Row row(Vec2(0), ButtonSize());
    if (Gui::Button(row.Next(), "返回", btnSty)) {
        type = ToolViewType::TOOL;
    }
    if (!fpsObj) {
        if (Gui::Button(row.Next(), "ADD", btnSty)) {
            // The counter joins this view's own object. Clearing the reference on removal is what
            // brings the ADD button back.
            fpsObj = Owner().Add<VeskoFPS>();
        }
    } else if (Gui::Button(row.Next(), "Remove", btnSty)) {
        fpsObj->DestroyComponent();
        fpsObj = nullptr;
    }
}

/*
 * Draws a label of memory figures in red, asking the device for them afresh on every OnGui call.
 * OnGui hands the figures to Describe, which turns the byte counts into lines of text through
 * Megabytes.
 */
#include "framework/utility/device/ShowMemoryInfo.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"

REGISTER(ShowMemoryInfo, Component);

std::string ShowMemoryInfo::Megabytes(std::int64_t bytes) {
    constexpr float kKilo = 1024;
    return fmt::format("{:.1f} MB", static_cast<float>(bytes) / kKilo / kKilo);
}

std::string ShowMemoryInfo::Describe(const MemoryUse& memory, const std::string& profileFile) {
    // Clamped so that a heap in use beyond what is reserved shows 0.0 MB and not a negative
    // figure.
    const std::int64_t unused = std::max<std::int64_t>(0, memory.heapReserved - memory.heapUsed);
    std::string text;
    text += "已用堆内存 : " + Megabytes(memory.heapUsed) + "\n";
    text += "性能记录文件 : " + profileFile + "\n";
    text += "堆大小 : " + Megabytes(memory.heapReserved) + "\n";
    text += "堆已用 : " + Megabytes(memory.heapUsed) + "\n";
    text += "实际分配内存 : " + Megabytes(memory.resident) + "\n";
    text += "总内存/峰值 : " + Megabytes(memory.peakResident) + "\n";
    text += "未使用内存/堆内 : " + Megabytes(unused) + "\n";
    return text;
}

void ShowMemoryInfo::OnGui() {
    style.textColor = Color{1, 0, 0, 1};
    style.fontSize = 24;
    // Outlined, as the game writes over its scenes, so that the figures read over any background.
    style.stroke = 0.12f;
    style.strokeColor = kWhite;
    // Nothing profiles to a file here, so that line stays empty.
    info = Describe(Device::Memory(), "");
    // The divisions below are on whole numbers, before the conversion to float: a width of 1080
    // gives 135 and 540.
    const int width = Screen::Width();
    Gui::Label(Gui::Area(static_cast<float>(width / 8), 100, static_cast<float>(width / 2),
                         static_cast<float>(Screen::Height())),
               info, style);
}

/*
 * Turns the parts of a log call into one text and writes it at its level. Warnings and errors are
 * joined with a separator, while plain messages are wrapped in colour tags.
 */
#include "framework/base/WDebug.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"

ENUM(ColorDebug, 白, 红, 橙, 黄, 绿, 蓝, 紫, 灰);
RECORD(WDebug, STATE(AllowLog, AllowLogWarning, AllowLogError));

namespace {

void WriteJoined(LogLevel level, const std::vector<std::string>& parts) {
    if (!parts.empty()) {
        Log::Write(level, Join(parts, "+_+"));
    }
}

}  // namespace

// The words must keep the order of ColorDebug, whose value is the index: 红 is 1 and gives "red". A
// value outside the list gives an empty word.
std::string WDebug::GetColorStr(ColorDebug color) {
    static const List<std::string> words = {"white", "red", "orange", "yellow", "green", "blue", "purple", "grey"};
    const int index = static_cast<int>(color);
    return words.HasIndex(index) ? words[index] : "";
}

void WDebug::WriteColored(ColorDebug color, Texts parts) {
    std::string text;
    for (const std::string& part : parts) {
        // Each pass wraps the whole text so far, so three parts end up in three nested colour
        // tags, the first part innermost.
        const std::string body = text.empty() ? part : fmt::format("{}》《{}》", text, part);
        text = fmt::format("<color={}>{}</color>", GetColorStr(color), body);
    }
    Log::Write(LogLevel::Info, text);
}

void WDebug::WriteWarning(Texts parts) {
    WriteJoined(LogLevel::Warning, parts);
}

void WDebug::WriteError(Texts parts) {
    WriteJoined(LogLevel::Error, parts);
}

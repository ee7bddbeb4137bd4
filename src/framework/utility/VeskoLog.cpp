/*
 * Finishes a log line and hands it to both the on-screen tool view and the engine's log. Only the
 * engine's log receives the level.
 */
#include "framework/utility/VeskoLog.h"

#include "engine/platform/DateTime.h"
#include "framework/utility/VeskoToolView.h"

namespace {

/// Minutes, seconds and ten-thousandths of a second.
std::string TimeStamp(DateTime now) {
    constexpr std::string_view kFraction = "ffff";
    constexpr std::int64_t kTicksPerDigit = TimeSpan::kTicksPerSecond / 10'000;
    // The replacement below relies on ToString leaving the letters "ffff" in place. They give way
    // to the fraction, padded to four digits: 0.0123 s past the second reads 0123.
    std::string stamp = now.ToString("mm:ss.ffff");
    const std::int64_t fraction = now.Ticks() % TimeSpan::kTicksPerSecond / kTicksPerDigit;
    stamp.replace(stamp.find(kFraction), kFraction.size(), fmt::format("{:04}", fraction));
    return stamp;
}

}  // namespace

void VeskoLog::Write(LogLevel level, std::string strBuild) {
    // An empty line is dropped before the time is added, or it would show as a bare time stamp.
    if (!isOpen || strBuild.empty()) {
        return;
    }
    if (hasTime) {
        strBuild += "[时间: " + TimeStamp(DateTime::Now()) + "]";
    }
    VeskoToolView::Log(strBuild);
    ::Log::Write(level, strBuild);
}

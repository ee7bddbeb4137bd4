#include "framework/utility/VeskoLog.h"

#include "engine/platform/DateTime.h"
#include "framework/utility/VeskoToolView.h"

void VeskoLog::Write(LogLevel level, std::string line) {
    if (!isOpen || line.empty()) {
        return;
    }
    if (hasTime) {
        constexpr std::int64_t kTicksPerDigit = TimeSpan::kTicksPerSecond / 10'000;
        const DateTime now = DateTime::Now();
        const std::int64_t fraction = now.Ticks() % TimeSpan::kTicksPerSecond / kTicksPerDigit;
        line += fmt::format("[时间: {}.{:04}]", now.ToString("mm:ss"), fraction);
    }
    VeskoToolView::Log(line);
    ::Log::Write(level, line);
}

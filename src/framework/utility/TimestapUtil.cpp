/*
 * Turns a text of whole seconds since 1970 into a date or a rough age. Both go through MomentOf,
 * which refuses what is not a number or lies outside the range of a date; the caller then gets an
 * empty text.
 */
#include "framework/utility/TimestapUtil.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Strings.h"

namespace {

// The seconds from 1970 to the first and to the last moment that a date can hold.
constexpr std::int64_t kEarliest = -62'135'596'800;
constexpr std::int64_t kLatest = 253'402'300'799;

struct Unit {
    double days;  // more than this
    const char* text;
    bool counted;
};

std::string Ago(TimeSpan elapsed) {
    const double days = elapsed.TotalDays();
    static constexpr Unit kLongAgo[] = {
        {90, "3个月前", false}, {60, "2个月前", false}, {30, "1个月前", false},
        {14, "2周前", false},   {7, "1周前", false},    {1, "{0}天前", true},
    };
    // The limits run from long to short and the first one exceeded decides, so their order
    // matters. 45 days pass 30 and give one month, while exactly 7 days do not pass 7 and are
    // counted as days.
    for (const Unit& unit : kLongAgo) {
        if (days > unit.days) {
            return unit.counted ? fmt::format(fmt::runtime(unit.text), std::floor(days)) : unit.text;
        }
    }
    // Exactly one day is not more than 1 above, so it arrives here and reads as 24 hours.
    if (elapsed.TotalHours() > 1) {
        return fmt::format("{0}小时前", std::floor(elapsed.TotalHours()));
    }
    if (elapsed.TotalMinutes() > 1) {
        return fmt::format("{0}分钟前", std::floor(elapsed.TotalMinutes()));
    }
    if (elapsed.TotalSeconds() >= 1) {
        return fmt::format("{0}秒前", std::floor(elapsed.TotalSeconds()));
    }
    // Reached for less than a second, and also for a moment in the future, whose span is negative.
    return "1秒前";
}

}  // namespace

std::optional<DateTime> TimestapUtil::MomentOf(std::string_view seconds) {
    const std::optional<std::int64_t> count = ParseInt64(seconds);
    // Tested before the conversion, so that the sum below stays within what a date can hold.
    if (!count || *count < kEarliest || *count > kLatest) {
        return std::nullopt;
    }
    return DateTime::UnixEpoch() + TimeSpan(*count * TimeSpan::kTicksPerSecond);
}

std::string TimestapUtil::GetTime(std::string_view seconds) {
    const std::optional<DateTime> moment = MomentOf(seconds);
    if (!moment) {
        return "";
    }
    return fmt::format("{}月{}日 {:02}时{:02}分", moment->Month(), moment->Day(), moment->Hour(), moment->Minute());
}

std::string TimestapUtil::DateStringFromNow(std::string_view seconds) {
    const std::optional<DateTime> moment = MomentOf(seconds);
    return moment ? Ago(DateTime::Now() - *moment) : "";
}

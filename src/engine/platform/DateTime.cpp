/*
 * Turns calendar dates into ticks counted from the start of year 1 and back, and supplies the
 * current local time. Numbers from the constructor and from Parse pass through one range check,
 * which the constructor answers with an exception and Parse with an empty optional. The clock
 * keeps two pieces of shared state: an optional time that replaces the system's, and the last
 * reading given out, against which each new one is compared.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kZeroDay = chrono::year(1) / 1 / 1;

std::optional<DateTime> setTime;
DateTime lastReading;

// Dividing drops the time of day. That rounds down because a DateTime never holds negative ticks:
// 864,000,000,000 of them, one day, give 2 January of year 1.
chrono::year_month_day CalendarDate(const DateTime& time) {
    return kZeroDay + chrono::days(time.Ticks() / TimeSpan::kTicksPerDay);
}

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

// Both checks are needed: 30 February passes the ranges but is no date, while chrono accepts a
// year 0 that the ranges refuse. Even the end of year 9999 is about 3.2e18 ticks, which fits in 64
// bits.
std::optional<TimeSpan> SinceZero(int year, int month, int day, int hour, int minute, int second) {
    const bool inRange = InRange(year, 1, kLastYear) && InRange(month, 1, 12) && InRange(day, 1, 31) &&
                         InRange(hour, 0, 23) && InRange(minute, 0, 59) && InRange(second, 0, 59);
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!inRange || !date.ok()) {
        return std::nullopt;
    }
    const int64_t days = (chrono::sys_days(date) - kZeroDay).count();
    return TimeSpan(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                    minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond);
}

DateTime SystemTime() {
    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the local zone's distance from UTC in seconds, summer time included; at UTC+8
    // it adds 28,800.
    const Ticks sinceEpoch = chrono::duration_cast<Ticks>(now.time_since_epoch()) + chrono::seconds(local.tm_gmtoff);
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

/// Whether the text has a digit wherever the shape has a 0, and the shape's other characters elsewhere.
bool HasShape(std::string_view text, std::string_view shape) {
    // Texts of different lengths are unequal, so "2027-3-05" fails. What passes has digits in each
    // number's place, and std::stoi in Parse cannot throw.
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest tick: a sixtieth of a second is 166,666.67 ticks and becomes 166,667.
    return TimeSpan(std::llround(seconds * kTicksPerSecond));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<TimeSpan> span = SinceZero(year, month, day, hour, minute, second);
    if (!span) {
        throw std::out_of_range(fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    sinceZero = *span;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    // Taking a long span from an early date stops at the zero date, which keeps the ticks from
    // going negative.
    time.sinceZero = TimeSpan(std::max<int64_t>(ticks, 0));
    return time;
}

DateTime DateTime::Now() {
    const DateTime now = setTime ? *setTime : SystemTime();
    // A clock that was put back is believed; one that merely stands still is nudged on.
    const bool standingStill = now <= lastReading && (lastReading - now).TotalSeconds() < 1;
    lastReading = standingStill ? lastReading + TimeSpan(1) : now;
    return lastReading;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const bool hasTime = HasShape(text, "0000-00-00 00:00:00") || HasShape(text, "0000-00-00T00:00:00");
    if (!hasTime && !HasShape(text, "0000-00-00")) {
        return std::nullopt;
    }
    const auto number = [text](size_t start, size_t length) {
        // A date alone is 10 characters long, so the time fields, which start at 11 and later,
        // become 0: midnight.
        return start < text.size() ? std::stoi(std::string(text.substr(start, length))) : 0;
    };
    const auto span = SinceZero(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    return span ? std::optional(FromTicks(span->Ticks())) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int DateTime::DayOfYear() const {
    // For 5 March 2027, 63 whole days have passed since 1 January, which makes it day 64.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", Year()}, {"MM", Month()}, {"dd", Day()}, {"HH", Hour()}, {"mm", Minute()}, {"ss", Second()},
    };
    std::string text(pattern);
    for (const auto& [field, value] : fields) {
        // Only the first occurrence of each field is replaced. The field's length is also the
        // width to pad to, so month 3 becomes "03" and year 5 "0005".
        if (const size_t at = text.find(field); at != std::string::npos) {
            text.replace(at, field.size(), fmt::format("{:0{}}", value, field.size()));
        }
    }
    return text;
}

void WallClock::Set(DateTime time) {
    setTime = time;
    // Forgets readings from the clock used before, so that one just ahead of the new time doesn't
    // nudge the first reading past it.
    lastReading = DateTime();
}

void WallClock::FollowSystem() {
    setTime.reset();
}

void WallClock::Advance(double seconds) {
    // While the clock follows the system there is nothing to advance.
    if (setTime) {
        setTime = *setTime + TimeSpan::FromSeconds(seconds);
    }
}

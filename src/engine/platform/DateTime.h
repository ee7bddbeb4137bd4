#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t count) : ticks(count) {}
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }

    int64_t Ticks() const { return ticks; }

    // The components, as a clock shows them. Those of a negative span are negative.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

/// A local date and time. The default is the zero date, the start of 1 January of year 1.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(int64_t ticks);
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1); }
    /// The wall clock. Two readings never have the same ticks, so these can name things.
    static DateTime Now();
    /// Reads "2027-03-05 10:00:00", the same with a T for the space, or the date alone.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t Ticks() const { return sinceZero.Ticks(); }
    int Year() const;
    int Month() const;      // 1 to 12
    int Day() const;        // 1 to 31
    int DayOfYear() const;  // 1 to 366
    int Hour() const { return sinceZero.Hours(); }
    int Minute() const { return sinceZero.Minutes(); }
    int Second() const { return sinceZero.Seconds(); }

    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern. Parse reads the default form back.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return FromTicks(Ticks() + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(Ticks() - span.Ticks()); }
    TimeSpan operator-(DateTime earlier) const { return sinceZero - earlier.sinceZero; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceZero;
};

/// Where DateTime::Now comes from: the system's local time, until a test or a tool sets it.
class WallClock {
public:
    /// From now on the clock runs with the frames, however fast they come.
    static void Set(DateTime time);
    static void FollowSystem();
    /// The engine's frame calls this with its whole real length.
    static void Advance(double seconds);
};

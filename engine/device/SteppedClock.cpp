/*
 * A clock that adds the steps it is given to a fixed start, and a strict reader for local
 * timestamps.
 */
#include "engine/device/SteppedClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

WallTime SteppedClock::Now() const {
    // Steps add up as fractional seconds and are cut to the clock's unit only here, so rounding
    // does not build up from frame to frame.
    return start_ +
           std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(elapsed_));
}

void SteppedClock::Advance(double seconds) {
    if (seconds > 0 && std::isfinite(seconds)) elapsed_ += seconds;
}

std::optional<WallTime> ParseLocalTimestamp(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The widths in the format are only upper limits: "2024-5-01T10:00:00x" has 19 characters and
    // fills six fields, but used is 18, so it is refused.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &second, &used) != 6 ||
        used != 19)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    // mktime rewrites tm, so the request is kept to compare: 25 o'clock on May 1st comes back as
    // May 2nd.
    std::tm asked = tm;
    const std::time_t t = std::mktime(&tm);
    // mktime quietly carries an impossible field into the next one: refuse such a time.
    if (t == static_cast<std::time_t>(-1) || tm.tm_year != asked.tm_year ||
        tm.tm_mon != asked.tm_mon || tm.tm_mday != asked.tm_mday || tm.tm_min != asked.tm_min ||
        tm.tm_sec != asked.tm_sec)
        return std::nullopt;
    return FromTimeT(t);
}

} // namespace engine

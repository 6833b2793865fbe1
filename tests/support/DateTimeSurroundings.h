#pragma once
// The locale the game's date-time texts are written in and the time zone, as a player's
// device may change them between two runs; both are put back when the test ends.
#include "engine/device/DateTimeText.h"

#include <cstdlib>
#include <ctime>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

namespace testing_support {

inline bool LocaleInstalled(const std::string& locale) {
    try {
        std::locale{locale};
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

class DateTimeSurroundings {
public:
    DateTimeSurroundings() : locale_(engine::DateTimeLocale()) {
        if (const char* zone = std::getenv("TZ")) zone_ = zone;
        UseZone("UTC0");
    }
    ~DateTimeSurroundings() {
        engine::SetDateTimeLocale(locale_);
        if (zone_)
            setenv("TZ", zone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    DateTimeSurroundings(const DateTimeSurroundings&) = delete;
    DateTimeSurroundings& operator=(const DateTimeSurroundings&) = delete;

    // POSIX zones need no zone files: "<-11>11" is UTC-11, "<+14>-14" is UTC+14.
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // False when the locale is not installed on this machine (scripts/setup.sh installs them).
    static bool UseLocale(const std::string& locale) {
        return LocaleInstalled(locale) && engine::SetDateTimeLocale(locale);
    }

private:
    std::string locale_;
    std::optional<std::string> zone_;
};

// A local wall-clock time from its calendar fields, as the device would show it.
inline engine::WallTime LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return engine::WallTime(std::chrono::seconds(std::mktime(&fields)));
}

} // namespace testing_support

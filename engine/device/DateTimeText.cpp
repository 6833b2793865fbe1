#include "engine/device/DateTimeText.h"

#include "engine/core/Log.h"
#include "engine/device/PrintableText.h"

#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <locale>
#include <set>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// The locale's short date, a space, its time with seconds.
constexpr const char* kPattern = "%x %X";
// Texts already reported as unreadable; a bound keeps a stream of odd texts from growing it.
constexpr size_t kMaxRemembered = 64;
// The years a stored due time can plausibly fall in: the clock's own years (1970 to 2999)
// with room on both sides. A year far outside, read from a damaged or hand-edited store, is
// refused before any arithmetic could overflow.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 3000;

std::optional<std::locale> TryLocale(const std::string& name) {
    try {
        return std::locale(name);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

struct DateTimeState {
    std::string name;
    // Given to the date streams only: the program's global locale stays "C" so numbers keep
    // their dots.
    std::locale locale;
    std::set<std::string> reported;
};

// The environment's locale, with its name; "C" when none is set or the one named is missing.
DateTimeState FromEnvironment() {
    DateTimeState s{std::string("C"), std::locale::classic(), {}};
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // The first one set decides, as it does for the C library.
        if (auto locale = TryLocale(value)) {
            s.name = std::string(value);
            s.locale = *locale;
        }
        break;
    }
    return s;
}

DateTimeState& State() {
    static DateTimeState state = FromEnvironment();
    return state;
}

} // namespace

std::string DateTimeLocaleFromEnvironment() {
    return FromEnvironment().name;
}

bool SetDateTimeLocale(const std::string& name) {
    auto locale = TryLocale(name);
    if (!locale) return false;
    State().name = name;
    State().locale = *locale;
    return true;
}

std::string DateTimeLocale() {
    return State().name;
}

std::string FormatDateTime(WallTime time) {
    std::time_t seconds = ToTimeT(time);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    std::ostringstream out;
    out.imbue(State().locale);
    out << std::put_time(&local, kPattern);
    return out.str();
}

namespace {

// The calendar fields of a whole text in the locale's pattern; empty when the parser stops
// short of its end.
std::optional<std::tm> ParseFields(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::istringstream in(text);
    in.imbue(State().locale);
    std::tm local{};
    in >> std::get_time(&local, kPattern);
    // The parser stops quietly where the pattern ends, so what is left must be nothing: a
    // "PM" left over means the text is from a 12-hour locale and its hour would be misread.
    if (in.fail() || in.rdbuf()->sgetc() != std::char_traits<char>::eof()) return std::nullopt;
    return local;
}

std::optional<WallTime> FromFields(std::tm local, const std::string& text) {
    if (local.tm_year < kFirstYear - 1900 || local.tm_year > kLastYear - 1900) return std::nullopt;
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    WallTime time = FromTimeT(seconds);
    // The parser also takes a text cut short or a 31 February (which mktime moves into March):
    // only a text that this locale writes back unchanged is a plausible date and time.
    if (FormatDateTime(time) != text) return std::nullopt;
    return time;
}

// Whether the locale writes the year with two digits only (the C locale's "03/05/24").
bool WritesTwoDigitYears() {
    std::tm sample{};
    sample.tm_year = 2024 - 1900;
    sample.tm_mon = 2;
    sample.tm_mday = 5;
    std::ostringstream out;
    out.imbue(State().locale);
    out << std::put_time(&sample, "%x");
    return out.str().find("2024") == std::string::npos;
}

int YearOf(WallTime time) {
    std::time_t seconds = ToTimeT(time);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 1970;
    return local.tm_year + 1900;
}

} // namespace

std::optional<WallTime> ParseDateTime(const std::string& text) {
    auto fields = ParseFields(text);
    if (!fields) return std::nullopt;
    return FromFields(*fields, text);
}

std::optional<WallTime> ParseDateTimeNear(const std::string& text, WallTime near) {
    auto fields = ParseFields(text);
    if (!fields) return std::nullopt;
    if (WritesTwoDigitYears()) {
        // The C library puts "69" in 1969 whatever the date: a due time written in 2069 would
        // read a hundred years early. The century is the one that puts the year nearest `near`.
        const int nearYear = YearOf(near);
        int year = fields->tm_year + 1900;
        while (year - nearYear > 50)
            year -= 100;
        while (nearYear - year >= 50)
            year += 100;
        fields->tm_year = year - 1900;
    }
    return FromFields(*fields, text);
}

WallTime ReadDateTimeOrNow(const std::string& text, const Clock& clock) {
    if (text.empty()) return clock.Now();
    if (auto time = ParseDateTime(text)) return *time;
    auto& reported = State().reported;
    if (reported.size() >= kMaxRemembered) reported.clear();
    if (reported.insert(text).second)
        Log::Debug("Unreadable date-time text \"" + PrintableText(text) + "\" in locale " +
                   State().name + ", taken as now");
    return clock.Now();
}

WallTime ReadDateTimeOrNow(const std::string& text) {
    struct EngineClock final : Clock {
        WallTime Now() const override { return engine::Now(); }
    };
    return ReadDateTimeOrNow(text, EngineClock{});
}

} // namespace engine

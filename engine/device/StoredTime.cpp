#include "engine/device/StoredTime.h"

#include "engine/core/Log.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/PrefStore.h"
#include "engine/device/PrintableText.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

namespace engine {
namespace {

// Further away than this a stored time is not a due time the game wrote but a damaged value
// or a text read in the wrong century.
constexpr std::chrono::seconds kCentury =
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::years(100));
// Keys and values already reported; a bound keeps a stream of odd values from growing it.
constexpr size_t kMaxRemembered = 64;

void ReportOnce(const std::string& key, const std::string& value, const std::string& why) {
    static std::set<std::string> reported;
    if (reported.size() >= kMaxRemembered) reported.clear();
    if (reported.insert(key + '\n' + value).second)
        Log::Debug("Stored time " + key + " \"" + PrintableText(value) + "\" " + why);
}

} // namespace

std::string UtcSecondsText(WallTime time) {
    return std::to_string(
        std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
}

std::optional<WallTime> ParseUtcSeconds(const std::string& text) {
    int64_t seconds = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || ec != std::errc{} || stop != end) return std::nullopt;
    using Limits = std::numeric_limits<WallTime::duration::rep>;
    using Ratio = WallTime::duration::period;
    // Refused before the multiplication into the clock's unit could overflow.
    const int64_t most = Limits::max() / Ratio::den * Ratio::num;
    if (seconds > most || seconds < -most) return std::nullopt;
    return WallTime(std::chrono::seconds(seconds));
}

WallTime ReadStoredTime(const PrefStore& prefs, StoredTimeKeys keys, const StoredTimeTrust& trust,
                        WallTime now) {
    const WallTime untrusted = now + trust.untrustedFromNow;
    std::string key = keys.utc;
    std::string value = prefs.GetString(keys.utc);
    std::optional<WallTime> time;
    if (!value.empty()) {
        time = ParseUtcSeconds(value);
    } else {
        key = keys.text;
        value = prefs.GetString(keys.text);
        if (value.empty()) return now;
        time = ParseDateTimeNear(value, now);
    }
    if (!time) {
        ReportOnce(key, value, "cannot be read in locale " + DateTimeLocale() + "; not trusted");
        return untrusted;
    }
    if (*time > now + kCentury || *time < now - kCentury) {
        ReportOnce(key, value, "is more than a century away; not trusted");
        return untrusted;
    }
    if (*time > now + trust.furthestAhead) {
        ReportOnce(key, value, "lies too far ahead of the clock; taken from now");
        return untrusted;
    }
    return *time;
}

void WriteStoredTime(PrefStore& prefs, StoredTimeKeys keys, WallTime time) {
    prefs.SetString(keys.text, FormatDateTime(time));
    prefs.SetString(keys.utc, UtcSecondsText(time));
}

} // namespace engine

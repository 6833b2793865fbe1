// Due times written as text in the player's locale and read back with the same locale.
#include "engine/device/DateTimeText.h"
#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <locale>
#include <optional>
#include <sstream>

namespace {

using engine::WallTime;
using namespace std::chrono_literals;

// Keeps a variable of the environment as it was before the test.
class SavedVariable {
public:
    // Copies the value out of the environment because the pointer from getenv may go stale once
    // setenv changes the variable. An unset variable leaves value_ without content, which keeps it
    // apart from one set to the empty string. The name itself is kept only as a pointer, so it
    // must outlive this object; the tests pass literals.
    explicit SavedVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) value_ = value;
    }
    ~SavedVariable() {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Null removes the variable, while "" leaves it set but empty. The environment cases below
    // need both.
    void Set(const char* value) {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

bool Installed(const std::string& locale) {
    try {
        // The braces matter: with parentheses this line would declare a new default-built variable
        // called locale, which never throws, and every name would count as installed. Built by
        // name, it throws runtime_error when the platform lacks the locale.
        std::locale{locale};
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A local wall-clock time from its calendar fields, as the device would show it.
WallTime Local(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // Lets mktime decide from the zone whether summer time applies. Left at 0, 09:30 on a July day
    // in a zone with summer time would be taken as standard time and come out as 10:30 on the
    // wall.
    fields.tm_isdst = -1;
    // mktime reads the zone in force at this moment, so a test that changes the zone must call
    // UseZone before it builds any time here.
    return engine::FromTimeT(std::mktime(&fields));
}

// Every test runs in a fixed time zone and puts the date-time locale back afterwards.
class DateTimeText : public testing::Test {
protected:
    void SetUp() override {
        savedLocale_ = engine::DateTimeLocale();
        // A zone spelled out as a rule needs no zone database, and without summer time each local
        // time stands for exactly one instant.
        UseZone("UTC0");
    }
    void TearDown() override {
        engine::SetDateTimeLocale(savedLocale_);
        tzset();
    }
    void UseZone(const char* zone) {
        zone_.Set(zone);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // conversions.
        tzset();
    }
    // A skip raised in here returns only from this helper, not from the test that called it. That
    // is why the callers check IsSkipped() straight afterwards and return themselves.
    void UseLocale(const std::string& locale) {
        if (!Installed(locale)) GTEST_SKIP() << locale << " is not installed (scripts/setup.sh)";
        ASSERT_TRUE(engine::SetDateTimeLocale(locale));
    }

private:
    std::string savedLocale_;
    // Built with the fixture, before SetUp runs, so it records the TZ of the outside world and not
    // "UTC0". However often UseZone is called, that first value is the one put back.
    SavedVariable zone_{"TZ"};
};

// The calendar fields and the text must describe the same second, since the text serves both as
// the expected output and as the input to read back.
struct Written {
    const char* locale;
    int year, month, day, hour, minute, second;
    const char* text;
};

class DateTimeTextWritten : public DateTimeText, public testing::WithParamInterface<Written> {};

TEST_P(DateTimeTextWritten, InTheLocalesPatternAndBackToTheSameTime) {
    const Written& w = GetParam();
    UseLocale(w.locale);
    if (IsSkipped()) return;
    const WallTime time = Local(w.year, w.month, w.day, w.hour, w.minute, w.second);
    EXPECT_EQ(engine::FormatDateTime(time), w.text);
    EXPECT_EQ(engine::ParseDateTime(w.text), time);
    // Fractions of a second are not written and do not come back.
    EXPECT_EQ(engine::FormatDateTime(time + 999ms), w.text);
}

// The hours 0 and 12 are the awkward ones on a 12-hour clock: 00:07:09 is written as 12:07:09 AM
// and noon as 12:00:00 PM. The "C" pattern has a two-digit year, so "24" has to come back as 2024.
INSTANTIATE_TEST_SUITE_P(
    Locales, DateTimeTextWritten,
    testing::Values(Written{"en_US.UTF-8", 2024, 3, 5, 14, 7, 9, "03/05/2024 02:07:09 PM"},
                    Written{"en_US.UTF-8", 2024, 3, 5, 0, 7, 9, "03/05/2024 12:07:09 AM"},
                    Written{"en_US.UTF-8", 2024, 3, 5, 12, 0, 0, "03/05/2024 12:00:00 PM"},
                    Written{"tr_TR.UTF-8", 2024, 3, 5, 14, 7, 9, "05-03-2024 14:07:09"},
                    Written{"de_DE.UTF-8", 2024, 3, 5, 14, 7, 9, "05.03.2024 14:07:09"},
                    Written{"de_DE.UTF-8", 2024, 12, 31, 23, 59, 59, "31.12.2024 23:59:59"},
                    Written{"C", 2024, 3, 5, 14, 7, 9, "03/05/24 14:07:09"},
                    Written{"C", 2024, 2, 29, 0, 0, 0, "02/29/24 00:00:00"}));

TEST_F(DateTimeText, EveryWrittenTimeReadsBackInEveryLocale) {
    for (const char* locale : {"en_US.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8", "C"}) {
        // Passes over a missing locale instead of skipping the test, so the others are still
        // checked; "C" exists everywhere.
        if (!Installed(locale)) continue;
        ASSERT_TRUE(engine::SetDateTimeLocale(locale));
        // Two years in uneven steps, so every hour, both halves of the day and month ends occur.
        const WallTime start = Local(2024, 1, 1, 0, 0, 0);
        // The step is 25997 seconds, which gives 2427 times per locale over 730 days. It is a
        // whole number of seconds, so no fraction is there to be lost in the text.
        for (WallTime t = start; t < start + 2 * 8760h; t += 7h + 13min + 17s) {
            const std::string text = engine::FormatDateTime(t);
            ASSERT_EQ(engine::ParseDateTime(text), t) << locale << " \"" << text << "\"";
        }
    }
}

TEST_F(DateTimeText, SummerTimeReadsBackToTheSameInstant) {
    // One hour ahead of UTC, two from the last Sunday in March to the last Sunday in October. It
    // must be set before the times below are built.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    UseLocale("de_DE.UTF-8");
    if (IsSkipped()) return;
    // The same wall time on both sides of the change: 09:30 is 07:30 UTC in July but 08:30 UTC in
    // January, so an offset fixed at either value fails one of them.
    for (WallTime t : {Local(2024, 7, 1, 9, 30, 0), Local(2024, 1, 15, 9, 30, 0)}) {
        // The date and the space after it, as in "01.07.2024 ", take 11 characters; the rest is
        // the time of day.
        EXPECT_EQ(engine::FormatDateTime(t).substr(11), "09:30:00");
        EXPECT_EQ(engine::ParseDateTime(engine::FormatDateTime(t)), t);
    }
}

struct Unreadable {
    const char* locale;
    const char* text;
};

class DateTimeTextUnreadable : public DateTimeText,
                               public testing::WithParamInterface<Unreadable> {};

TEST_P(DateTimeTextUnreadable, IsRejectedRatherThanMisread) {
    UseLocale(GetParam().locale);
    if (IsSkipped()) return;
    // The result must be no time at all, not a nearby one: mktime, for instance, would quietly
    // turn 31 February 2024 into 2 March.
    EXPECT_EQ(engine::ParseDateTime(GetParam().text), std::nullopt) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeTextUnreadable,
    testing::Values(
        // An afternoon hour from a 12-hour locale must not become a morning one.
        Unreadable{"de_DE.UTF-8", "05.03.2024 02:07:09 PM"},
        Unreadable{"C", "03/05/2024 02:07:09 PM"},
        Unreadable{"tr_TR.UTF-8", "05-03-2024 02:07:09 PM"},
        // Texts from another locale.
        Unreadable{"de_DE.UTF-8", "03/05/2024 02:07:09 PM"},
        Unreadable{"en_US.UTF-8", "05.03.2024 14:07:09"},
        Unreadable{"en_US.UTF-8", "03/05/2024 14:07:09"},
        Unreadable{"tr_TR.UTF-8", "05.03.2024 14:07:09"}, Unreadable{"C", "05.03.2024 14:07:09"},
        // Cut short, padded, impossible or no date at all.
        Unreadable{"de_DE.UTF-8", "05.03.2024"}, Unreadable{"de_DE.UTF-8", "05.03.2024 14:07"},
        Unreadable{"de_DE.UTF-8", " 05.03.2024 14:07:09"},
        Unreadable{"de_DE.UTF-8", "05.03.2024 14:07:09x"},
        Unreadable{"de_DE.UTF-8", "31.02.2024 10:00:00"},
        Unreadable{"de_DE.UTF-8", "05.03.2024 25:00:00"},
        Unreadable{"en_US.UTF-8", "03/05/2024 13:07:09 PM"}, Unreadable{"C", "12/31/99 23:59:60"},
        Unreadable{"C", "now"}, Unreadable{"C", ""},
        // Years the clock cannot hold: refused, not overflowed.
        Unreadable{"de_DE.UTF-8", "31.12.9999 23:59:59"},
        Unreadable{"de_DE.UTF-8", "01.01.0001 00:00:00"},
        Unreadable{"en_US.UTF-8", "12/31/9999 11:59:59 PM"},
        Unreadable{"tr_TR.UTF-8", "01-01-3001 00:00:00"}));

TEST_F(DateTimeText, ReadingOrNowTakesTheClockForEmptyAndUnreadableTextsAndLogsEachOnce) {
    UseLocale("de_DE.UTF-8");
    if (IsSkipped()) return;
    // Noon differs from the 14:07:09 in the readable text, so a result shows whether it came from
    // the text or from the clock.
    const engine::ManualClock clock(Local(2024, 3, 5, 12, 0, 0));
    engine::Log::StartCapture();
    EXPECT_EQ(engine::ReadDateTimeOrNow("", clock), clock.Now());
    EXPECT_EQ(engine::ReadDateTimeOrNow("05.03.2024 14:07:09", clock), Local(2024, 3, 5, 14, 7, 9));
    // An empty text is an ordinary case and falls back to the clock without a word in the log.
    EXPECT_TRUE(engine::Log::Captured().empty());

    EXPECT_EQ(engine::ReadDateTimeOrNow("03/05/2024 02:07:09 PM", clock), clock.Now());
    // The same unreadable text again: it still gives the clock's time but adds no second line, so
    // the three bad reads here leave two lines.
    EXPECT_EQ(engine::ReadDateTimeOrNow("03/05/2024 02:07:09 PM", clock), clock.Now());
    EXPECT_EQ(engine::ReadDateTimeOrNow("bad\ntext", clock), clock.Now());
    auto lines = engine::Log::StopCapture();
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("\"03/05/2024 02:07:09 PM\""), std::string::npos) << lines[0];
    // Control characters from a stored text never split a log line.
    EXPECT_NE(lines[1].find("bad\\x0atext"), std::string::npos) << lines[1];
}

TEST_F(DateTimeText, TheEnginesClockIsTheDefault) {
    testing_support::TestEngine test;
    test.Clock().Set(Local(2030, 1, 2, 3, 4, 5));
    EXPECT_EQ(engine::Now(), Local(2030, 1, 2, 3, 4, 5));
    EXPECT_EQ(engine::ReadDateTimeOrNow(""), Local(2030, 1, 2, 3, 4, 5));
}

TEST_F(DateTimeText, TheProgramsOwnLocaleIsLeftAlone) {
    UseLocale("de_DE.UTF-8");
    if (IsSkipped()) return;
    engine::FormatDateTime(Local(2024, 3, 5, 14, 7, 9));
    engine::ParseDateTime("05.03.2024 14:07:09");
    EXPECT_EQ(std::locale().name(), "C");
    std::ostringstream number;
    // A new stream takes the program's global locale; had that become German, this would read
    // "1,5".
    number << 1.5;
    EXPECT_EQ(number.str(), "1.5");
}

TEST_F(DateTimeText, AMissingLocaleIsRefusedAndTheOldOneKept) {
    ASSERT_TRUE(engine::SetDateTimeLocale("C"));
    EXPECT_FALSE(engine::SetDateTimeLocale("xx_XX.UTF-8"));
    EXPECT_EQ(engine::DateTimeLocale(), "C");
    EXPECT_EQ(engine::FormatDateTime(Local(2024, 3, 5, 14, 7, 9)), "03/05/24 14:07:09");
}

struct Environment {
    const char* all;
    const char* time;
    const char* lang;
    const char* expected;
};

class DateTimeTextEnvironment : public DateTimeText,
                                public testing::WithParamInterface<Environment> {};

TEST_P(DateTimeTextEnvironment, ChoosesThePlayersLocaleWhenInstalled) {
    const Environment& e = GetParam();
    // Without the expected locale the choice would fall back to "C", and the comparison would say
    // nothing about the order of the variables.
    if (!Installed(e.expected)) GTEST_SKIP() << e.expected << " is not installed";
    // All three are saved before the first is changed and restored when the test ends, because the
    // machine running the tests may have set any of them.
    SavedVariable all("LC_ALL"), time("LC_TIME"), lang("LANG");
    all.Set(e.all);
    time.Set(e.time);
    lang.Set(e.lang);
    EXPECT_EQ(engine::DateTimeLocaleFromEnvironment(), e.expected);
}

// LC_ALL goes before LC_TIME and LC_TIME before LANG, with an empty value treated like an unset
// one. The first variable with a value decides alone: an LC_ALL naming a missing locale gives "C"
// even though LC_TIME names German.
INSTANTIATE_TEST_SUITE_P(
    Variables, DateTimeTextEnvironment,
    testing::Values(Environment{"de_DE.UTF-8", "tr_TR.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
                    Environment{nullptr, "tr_TR.UTF-8", "en_US.UTF-8", "tr_TR.UTF-8"},
                    Environment{"", "", "en_US.UTF-8", "en_US.UTF-8"},
                    Environment{nullptr, nullptr, "xx_XX.UTF-8", "C"},
                    Environment{"xx_XX.UTF-8", "de_DE.UTF-8", nullptr, "C"},
                    Environment{nullptr, nullptr, nullptr, "C"}));

} // namespace

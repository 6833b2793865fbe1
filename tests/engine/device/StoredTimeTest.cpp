// A stored moment kept as the locale's text and its UTC twin: which one is read, and when
// neither is trusted.
#include "engine/device/StoredTime.h"
#include "engine/core/Log.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/PrefStore.h"
#include "tests/support/DateTimeSurroundings.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using engine::WallTime;

constexpr engine::StoredTimeKeys kKeys{"due", "dueUtc"};
// The cases below show both numbers at work: a moment 24 hours ahead is still accepted, one 48
// hours ahead is not, and a rejected moment reads as now plus 20 minutes.
constexpr engine::StoredTimeTrust kTrust{24h, 20min};

class StoredTime : public testing::Test {
protected:
    // Declared first, so it is built before the local time below is worked out and destroyed after
    // the store.
    testing_support::DateTimeSurroundings device;
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::Open("");
    WallTime now = testing_support::LocalTime(2024, 3, 5, 12, 0, 0);
    WallTime Read() { return engine::ReadStoredTime(*prefs, kKeys, kTrust, now); }
};

TEST_F(StoredTime, TheTwinIsReadFirstAndTheTextOnlyWhereThereIsNone) {
    ASSERT_TRUE(device.UseLocale("C"));
    EXPECT_EQ(Read(), now) << "nothing stored: a first start";
    // Neither form keeps the 700 ms, so the moment reads back as exactly 12:05:00.
    engine::WriteStoredTime(*prefs, kKeys, now + 5min + 700ms);
    EXPECT_EQ(prefs->GetString("due"), "03/05/24 12:05:00");
    // 12:05:00 on this date is 1709640300 in UTC, so the expectation holds only while local time
    // equals UTC.
    EXPECT_EQ(prefs->GetString("dueUtc"), std::to_string(1709640300));
    EXPECT_EQ(Read(), now + 5min);
    // Four minutes off the twin, so the result shows which of the two was read.
    prefs->SetString("due", "03/05/24 12:09:00");
    EXPECT_EQ(Read(), now + 5min) << "the twin decides";
    prefs->DeleteKey("dueUtc");
    EXPECT_EQ(Read(), now + 9min) << "a store from before the twins";
}

TEST_F(StoredTime, UtcSecondsAreDigitsThatFitTheClock) {
    EXPECT_EQ(engine::ParseUtcSeconds("1709640300"), WallTime(1709640300s));
    EXPECT_EQ(engine::ParseUtcSeconds("-86400"), WallTime(-86400s));
    // The last two fail on size: the first exceeds 64 bits, the second fits but overflows once
    // seconds become the clock's finer ticks.
    for (const char* bad : {"", " 1709640300", "1709640300 ", "17096403x", "+1", "1e9",
                            "99999999999999999999", "9223372036854775807"})
        EXPECT_EQ(engine::ParseUtcSeconds(bad), std::nullopt) << bad;
    // Cutting towards zero would give -1 here.
    EXPECT_EQ(engine::UtcSecondsText(WallTime(-1500ms)), "-2") << "whole seconds, rounded down";
}

TEST_F(StoredTime, WhatCannotBeTrustedIsAPeriodFromNowAndLoggedOnce) {
    ASSERT_TRUE(device.UseLocale("C"));
    struct Case {
        const char* name;
        const char* utc;
        const char* text;
        WallTime expected;
    };
    // The damaged twin comes with a readable text, which must not be used in its place.
    const Case cases[] = {
        {"damaged twin", "12:05", "03/05/24 12:05:00", now + 20min},
        {"unreadable text", "", "5 March 2024", now + 20min},
        {"twin a century ahead", "4900000000", "", now + 20min},
        {"twin a century ago", "-1700000000", "", now + 20min},
        {"twin two days ahead", "1709812800", "", now + 20min},
        {"twin a day ahead", "1709726400", "", now + 24h},
        {"twin a year ago", "1678104000", "", now - 8760h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys are set each time, as the cases share one store.
        prefs->SetString("dueUtc", c.utc);
        prefs->SetString("due", c.text);
        engine::Log::StartCapture();
        EXPECT_EQ(Read(), c.expected);
        // The second read must give the same moment without logging again.
        EXPECT_EQ(Read(), c.expected);
        const auto lines = engine::Log::StopCapture();
        // Works only while no trusted case expects exactly 20 minutes from now.
        const bool trusted = c.expected != now + 20min;
        EXPECT_EQ(lines.size(), trusted ? 0u : 1u) << testing::PrintToString(lines);
    }
}

} // namespace

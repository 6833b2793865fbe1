// Hearts regenerating on the wall clock, with a clock the tests move by hand.
#include "game/economy/LifeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DateTimeText.h"
#include "engine/ui/TextLabel.h"
#include "game/i18n/LocalizedText.h"
#include "game/ui/LevelManager.h"
#include "tests/game/economy/MenuScene.h"
#include "tests/support/DateTimeSurroundings.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace std::chrono_literals;
using engine::WallTime;

// Real time passes between two readings of a real clock: this one moves a millisecond on
// every reading, as a phone's would within a frame.
class TickingClock final : public engine::Clock {
public:
    explicit TickingClock(WallTime start) : now_(start) {}
    WallTime Now() const override {
        // Now is const, so the time it moves is mutable. It moves before it answers: the first
        // reading is the start plus one millisecond, and no two readings are equal.
        now_ += 1ms;
        return now_;
    }

private:
    mutable WallTime now_;
};

// The tests measure from t0, the clock's time before a test moves it. Moving the clock changes
// nothing by itself: hearts are given when a frame runs. Cases in a loop share one store, where
// Enter sets the hearts anew but leaves the stored times alone unless it is given new ones.
class LifeManagerTest : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    WallTime t0 = test.Clock().Now();

    struct Times {
        std::optional<WallTime> next;
        std::optional<WallTime> last;
    };
    void Enter(int hearts, Times times = {}) {
        engine::SceneManager::UnloadAll();
        menu_test::Seed(prefs(), {.hearts = hearts, .asphaltOpen = true});
        prefs().SetInt("Ticket", 0);
        // Times given are stored as a store from before the UTC twins holds them: the text alone.
        if (times.next) {
            prefs().SetString("nextEnergyTime", engine::FormatDateTime(*times.next));
            prefs().DeleteKey("nextEnergyTimeUtc");
        }
        if (times.last) {
            prefs().SetString("lastAddedTime", engine::FormatDateTime(*times.last));
            prefs().DeleteKey("lastAddedTimeUtc");
        }
        test.LoadScene(menu_test::MenuScene(), "RoadSelect", 4);
        test.Frames(1);
    }
    engine::PrefStore& prefs() { return test.Engine().Prefs(); }
    game::LifeManager& life() {
        return testing_support::Found(
            testing_support::Found(test.Scene().Find("Canvas/Life"), "Canvas/Life")
                .GetComponent<game::LifeManager>(),
            "game::LifeManager");
    }
    std::string TimerText() {
        return testing_support::Found(test.Scene().Find("Canvas/Timer"), "Canvas/Timer")
            .GetComponent<engine::TextLabel>()
            ->GetText();
    }
    int Hearts() { return prefs().GetInt("numberOfHealths"); }
    WallTime StoredNext() { return *engine::ParseDateTime(prefs().GetString("nextEnergyTime")); }
    void Advance(std::chrono::seconds s) { test.Clock().Advance(s); }
};

TEST_F(LifeManagerTest, AHeartTakenFromAFullStockComesBackTwentyMinutesLater) {
    Enter(10);
    auto clock = std::make_unique<TickingClock>(t0);
    TickingClock* ticking = clock.get();
    test.Engine().SetClock(std::move(clock));
    life().UseLife();
    EXPECT_EQ(Hearts(), 9);
    // The due time is taken from the first reading after the press, t0 + 1 ms. A later reading in
    // the same frame is past that, so just under twenty minutes remain and the display, cut to
    // whole seconds, says 19:59.
    EXPECT_EQ(TimerText(), "19:59") << "in the same frame";
    EXPECT_EQ(life().nextEnergyTime - t0, 20min + 1ms);

    auto manual = std::make_unique<engine::ManualClock>(ticking->Now());
    engine::ManualClock* m = manual.get();
    test.Engine().SetClock(std::move(manual));
    m->Set(t0 + 19min + 59s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 9);
    m->Set(t0 + 20min + 1s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 10);
    EXPECT_EQ(TimerText(), "DOLU") << "the localized word takes over from the next frame";
    test.Frames(1);
    // The table is flat, 44 words to a language: 0 * 44 is the start of the first language's row,
    // and Full the word in it.
    EXPECT_EQ(TimerText(), game::LocalizedText::names[0 * 44 + game::i18n::Full]);
}

TEST_F(LifeManagerTest, AStockAboveTheCapLosesAHeartWithoutTouchingTheTimer) {
    // Twelve hearts become 11, still over the cap of ten, so no wait starts and the overdue time
    // gives nothing, not even over an hour of three whole periods.
    Enter(12, {.next = t0 - 3h, .last = t0 - 4h});
    const std::string due = prefs().GetString("nextEnergyTime");
    life().UseLife();
    EXPECT_EQ(Hearts(), 11);
    test.Frames(3);
    Advance(1h);
    test.Frames(3);
    EXPECT_EQ(Hearts(), 11);
    EXPECT_EQ(prefs().GetString("nextEnergyTime"), due);
}

TEST_F(LifeManagerTest, EveryHeartThatFellDueWhileClosedArrivesAtOnce) {
    struct Case {
        const char* name;
        int hearts;
        std::chrono::seconds pastDue;
        int heartsAfter;
        std::chrono::minutes nextAfterDue;
    };
    // A heart falls due at the stored time and each 20 minutes after it. At 65 minutes past, that
    // is at 0, 20, 40 and 60: four hearts, 3 to 7, next at 80. Being exactly due gives none, since
    // the time must have passed. From 8 the cap stops the count after two, with the next at 40.
    for (Case c : {Case{"65 minutes past due", 3, 65min, 7, 80min},
                   Case{"exactly due: nothing yet", 3, 0s, 3, 0min},
                   Case{"a second past due", 3, 1s, 4, 20min},
                   Case{"hours past due stop at the cap", 8, 5h, 10, 40min}}) {
        SCOPED_TRACE(c.name);
        const WallTime due = t0 - c.pastDue;
        Enter(c.hearts, {.next = due, .last = due - 1h});
        EXPECT_EQ(Hearts(), c.heartsAfter);
        // The next time is stepped from the old due time, not from now, so the minutes already
        // waited still count: in the first case the next heart is 15 minutes away, not 20.
        EXPECT_EQ(StoredNext(), due + c.nextAfterDue);
    }
}

TEST_F(LifeManagerTest, ADueTimeReachedExactlyGivesItsHeartOnTheFirstLaterFrame) {
    Enter(3, {.next = t0 + 10s, .last = t0 - 10min});
    Advance(10s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 3);
    Advance(1s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 4);
    EXPECT_EQ(StoredNext(), t0 + 10s + 20min);
}

TEST_F(LifeManagerTest, WithNoStoredTimesTheFirstHeartComesAsSoonAsTheClockMoves) {
    Enter(5);
    EXPECT_EQ(Hearts(), 5);
    // Without stored times the due time is the load itself. It is not past yet in that frame, but
    // is a second later, and the following heart is due 20 minutes after the load.
    Advance(1s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 6);
    EXPECT_EQ(StoredNext(), t0 + 20min);
}

TEST_F(LifeManagerTest, HeartsSpentAfterALaggingDueTimeCountFromTheLastAddition) {
    // Regeneration filled the stock 10 minutes ago while the due time lagged an hour behind;
    // three hearts went on continues since.
    Enter(7, {.next = t0 - 70min, .last = t0 - 10min});
    EXPECT_EQ(Hearts(), 8) << "one heart at once";
    // From the due time alone, hearts at -70, -50, -30 and -10 minutes would fill the stock again.
    // The last addition is later than the stepped time of -50, so the next is set from it instead:
    // -10 + 20 = 10 minutes from now.
    EXPECT_EQ(StoredNext(), t0 + 10min) << "the next 20 minutes after the last addition";
    Advance(10min + 1s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 9);
}

TEST_F(LifeManagerTest, ThePopUpShowsTheMinutesUntilFull) {
    struct Case {
        int hearts;
        std::chrono::seconds toNext;
        const char* minutes;
    };
    // The wait for the next heart plus 20 minutes for each further one, cut to whole minutes. With
    // 9 hearts it is 5:30, shown as 5; with 3, seven are missing: 19:30 + 6 * 20:00 = 139:30,
    // shown as 139.
    for (Case c : {Case{9, 5min + 30s, "5"}, Case{3, 19min + 30s, "139"}}) {
        SCOPED_TRACE(c.minutes);
        Enter(c.hearts, {.next = t0 + c.toNext, .last = t0 - 1min});
        engine::SceneObject* popUp = test.Scene().Find("Canvas/ToFull");
        life().PopUpTimeToFull();
        EXPECT_TRUE(popUp->ActiveSelf());
        EXPECT_EQ(test.Scene()
                      .Find("Canvas/ToFull/Minutes")
                      ->GetComponent<engine::TextLabel>()
                      ->GetText(),
                  c.minutes);
        life().PopUpTimeToFull();
        EXPECT_FALSE(popUp->ActiveSelf()) << "a second press closes it";
    }
    Enter(10);
    life().PopUpTimeToFull();
    EXPECT_FALSE(
        testing_support::Found(test.Scene().Find("Canvas/ToFull"), "Canvas/ToFull").ActiveSelf())
        << "nothing to wait for";
}

TEST_F(LifeManagerTest, AStartedLevelKeepsTheRegenerationGoing) {
    // The wait is already running, 13 of its 20 minutes gone. Spending a heart below the cap must
    // not start it over; that happens on leaving a full stock.
    Enter(4, {.next = t0 + 7min, .last = t0 - 13min});
    engine::Log::StartCapture();
    testing_support::Found(test.Scene().Find("Canvas/Menu"), "Canvas/Menu")
        .GetComponent<game::LevelManager>()
        ->LevelGo(1);
    const auto lines = engine::Log::StopCapture();
    EXPECT_EQ(Hearts(), 3);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "totalLife= 4"), lines.end());
    EXPECT_EQ(StoredNext(), t0 + 7min) << "a running sequence keeps its due time";
}

// Stored data the game did not write as it expects.
TEST_F(LifeManagerTest, AnUnreadableStoredTimeIsNowAndGrantsNoHeart) {
    prefs().SetString("lastAddedTime", "garbage");
    engine::Log::StartCapture();
    menu_test::Seed(prefs(), {.hearts = 3});
    prefs().SetString("nextEnergyTime", "31.02.2024 25:61:00");
    test.LoadScene(menu_test::MenuScene(), "RoadSelect", 4);
    test.Frames(1);
    // A missing time would give its heart once the clock moves; an unreadable one counts from the
    // load. So neither one second nor 19:01 brings a heart, while 21:01 is past the 20 minutes.
    Advance(1s);
    test.Frames(1);
    Advance(19min);
    test.Frames(1);
    const auto lines = engine::Log::StopCapture();
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(StoredNext(), t0 + 20min);
    Advance(2min);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 4) << "the timer runs on from the load";
    int logged = 0;
    for (const auto& line : lines)
        if (line.find("31.02.2024") != std::string::npos) ++logged;
    // Three frames ran under the capture, so a single line means the text is reported when it is
    // read and not in each frame.
    EXPECT_EQ(logged, 1);
}

TEST_F(LifeManagerTest, ANegativeStoredCountRegeneratesFromZero) {
    Enter(-5, {.next = t0 - 30min, .last = t0 - 50min});
    // Hearts fell due 30 and 10 minutes ago. Counted from -5 they would leave -3.
    EXPECT_EQ(Hearts(), 2) << "lifted to 0, then two due hearts";
    EXPECT_EQ(testing_support::Found(test.Scene().Find("Canvas/Menu/Hearts"), "Canvas/Menu/Hearts")
                  .GetComponent<engine::TextLabel>()
                  ->GetText(),
              "2");
}

TEST_F(LifeManagerTest, AClockSetBackShowsTheLongerWaitInMinutesAndGivesNothingEarly) {
    Enter(5, {.next = t0 + 10min, .last = t0 - 10min});
    test.Clock().Set(t0 - 2h);
    test.Frames(1);
    EXPECT_EQ(TimerText(), "130:00");
    // Two hours and nine minutes pass at once here, but the due time has stayed where it was, a
    // minute ahead, so the jump gives nothing.
    test.Clock().Set(t0 + 9min);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 5);
    test.Clock().Set(t0 + 10min + 1s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 6);
}

// The stored due time survives what a player's device may change between two runs: each case
// stores a heart due in 15 minutes with 9 hearts in one run, changes the device, and starts
// the menu again; the heart must still be 15 minutes away, not given and not pushed back.
TEST_F(LifeManagerTest, TheDueTimeSurvivesALocaleOrZoneChangeBetweenRuns) {
    struct Case {
        const char* locale;
        const char* zone;
        const char* nextLocale;
        const char* nextZone;
    };
    // Four cases change the locale in one zone, two change the zone in one locale. POSIX zone
    // strings reverse the sign: <-11>11 is 11 hours behind UTC and <+14>-14 is 14 ahead, so the
    // same local text read in the other zone is off by 25 hours.
    for (Case c :
         {Case{"en_US.UTF-8", "UTC0", "tr_TR.UTF-8", "UTC0"},
          Case{"tr_TR.UTF-8", "UTC0", "de_DE.UTF-8", "UTC0"},
          Case{"de_DE.UTF-8", "UTC0", "C", "UTC0"}, Case{"C", "UTC0", "en_US.UTF-8", "UTC0"},
          Case{"en_US.UTF-8", "<-11>11", "en_US.UTF-8", "<+14>-14"},
          Case{"de_DE.UTF-8", "<+14>-14", "de_DE.UTF-8", "<-11>11"}}) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.zone + " -> " + c.nextLocale + " " +
                     c.nextZone);
        testing_support::DateTimeSurroundings device;
        // Trying both locales leaves the second one set, so the first is chosen again before the
        // first run.
        if (!device.UseLocale(c.locale) || !device.UseLocale(c.nextLocale))
            GTEST_SKIP() << "a locale is not installed (scripts/setup.sh)";
        device.UseLocale(c.locale);
        device.UseZone(c.zone);
        test.Clock().Set(t0);
        Enter(9, {.next = t0 + 15min, .last = t0 - 5min});
        device.UseLocale(c.nextLocale);
        device.UseZone(c.nextZone);
        Advance(1min);
        // No times are given, so this run reads what the first one stored. With the minute that
        // has passed, 14:00 remain.
        Enter(9);
        EXPECT_EQ(Hearts(), 9);
        EXPECT_EQ(life().nextEnergyTime, t0 + 15min);
        EXPECT_EQ(TimerText(), "14:00");
    }
}

// A store written by the C locale, whose texts carry two-digit years, read across 2069: the
// C library reads "69" as 1969, a century too early, which would fill the hearts at once.
TEST_F(LifeManagerTest, TwoDigitYearsAround2069KeepTheirCentury) {
    testing_support::DateTimeSurroundings device;
    ASSERT_TRUE(device.UseLocale("C"));
    // The first puts the due time in the next year, five minutes into 2069; the second lies wholly
    // within 2069; the third has its last addition in 2069 and its due time in 2070.
    for (WallTime now : {testing_support::LocalTime(2068, 12, 31, 23, 50, 0),
                         testing_support::LocalTime(2069, 3, 5, 12, 0, 0),
                         testing_support::LocalTime(2070, 1, 1, 0, 0, 0)}) {
        SCOPED_TRACE(engine::FormatDateTime(now));
        test.Clock().Set(now);
        // A store from before the twins: the text alone.
        prefs().DeleteKey("nextEnergyTimeUtc");
        prefs().DeleteKey("lastAddedTimeUtc");
        Enter(4, {.next = now + 15min, .last = now - 5min});
        EXPECT_EQ(Hearts(), 4);
        EXPECT_EQ(life().nextEnergyTime, now + 15min);
        // The next run reads what this one wrote.
        Advance(14min);
        // One minute before the due time: a time read a century early would be long past and would
        // give hearts here.
        Enter(4);
        EXPECT_EQ(Hearts(), 4);
        Advance(2min);
        test.Frames(1);
        EXPECT_EQ(Hearts(), 5);
    }
}

// Stored due times that no clock of this game wrote: none gives a heart. Years ahead (a clock
// once set wrong, then corrected) the wait is one period from now, not years; a clock set
// back a few hours keeps its long countdown.
TEST_F(LifeManagerTest, AnUntrustedDueTimeGivesNoHeartAndLocksNothingForYears) {
    testing_support::DateTimeSurroundings device;
    if (!device.UseLocale("en_US.UTF-8")) GTEST_SKIP() << "en_US is not installed";
    struct Case {
        const char* name;
        std::string nextText;
        std::optional<std::chrono::seconds> nextAhead;
        std::chrono::seconds expectedAhead;
        const char* timer;
    };
    for (const Case& c :
         {Case{"unreadable", "next week", std::nullopt, 20min, "20:00"},
          Case{"more than a century ago", "03/05/1901 12:00:00 PM", std::nullopt, 20min, "20:00"},
          Case{"five years ahead", "", std::chrono::hours(5 * 8766), 20min, "20:00"},
          Case{"a clock set back by three hours", "", 3h, 3h, "180:00"},
          Case{"just under a day ahead", "", 23h + 59min, 23h + 59min, "1439:00"}}) {
        SCOPED_TRACE(c.name);
        test.Clock().Set(t0);
        // Enter drops the twin only when it is given a time, so the cases with a bare text need it
        // removed here; a twin left by the case before could stand in for the text under test.
        prefs().DeleteKey("nextEnergyTimeUtc");
        if (!c.nextText.empty()) prefs().SetString("nextEnergyTime", c.nextText);
        engine::Log::StartCapture();
        std::optional<WallTime> next;
        if (c.nextAhead) next = t0 + *c.nextAhead;
        Enter(6, {.next = next, .last = t0 - 1h});
        test.Frames(2);
        const auto lines = engine::Log::StopCapture();
        EXPECT_EQ(Hearts(), 6);
        EXPECT_EQ(life().nextEnergyTime, t0 + c.expectedAhead);
        EXPECT_EQ(TimerText(), c.timer);
        // True when the due time is kept as stored, false when one period from now replaces it. An
        // empty nextAhead equals no duration, so the two text cases count as replaced. A replaced
        // time logs one line naming the key, a kept one none.
        const bool trusted = c.expectedAhead == c.nextAhead;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("nextEnergyTime") != std::string::npos;
                                }),
                  trusted ? 0 : 1)
            << testing::PrintToString(lines);
    }
}

} // namespace

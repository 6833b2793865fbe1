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
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using engine::WallTime;

// Real time passes between two readings of a real clock: this one moves a millisecond on
// every reading, as a phone's would within a frame.
class TickingClock final : public engine::Clock {
public:
    explicit TickingClock(WallTime start) : now_(start) {}
    WallTime Now() const override {
        // The step comes before the return, so the first reading is start + 1 ms and no two
        // readings are equal.
        now_ += 1ms;
        return now_;
    }

private:
    // Mutable because Now is const in the interface, yet a reading moves the time.
    mutable WallTime now_;
};

// Sets the stored hearts and times, loads the menu and moves the clock by hand; regeneration is
// then read from the stored keys and the timer's text. Times are given relative to t0, the clock's
// reading when the fixture is built.
class LifeManagerTest : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    // Initialised from test, so it has to stay declared after it.
    WallTime t0 = test.Clock().Now();

    // A time left empty is not written, which stands for a store without that key.
    struct Times {
        std::optional<WallTime> next;
        std::optional<WallTime> last;
    };
    // The times go into the store before the load, because the scene reads them when it starts.
    // The frame at the end already grants the hearts that are due, so a test sees the count after
    // that.
    void Enter(int hearts, Times times = {}) {
        engine::SceneManager::UnloadAll();
        menu_test::Seed(prefs(), {.hearts = hearts, .asphaltOpen = true});
        prefs().SetInt("Ticket", 0);
        if (times.next) prefs().SetString("nextEnergyTime", engine::FormatDateTime(*times.next));
        if (times.last) prefs().SetString("lastAddedTime", engine::FormatDateTime(*times.last));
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
        return test.Scene().Find("Canvas/Timer")->GetComponent<engine::TextLabel>()->GetText();
    }
    int Hearts() { return prefs().GetInt("numberOfHealths"); }
    // The key must hold a readable time, since the parsed result is used without a check.
    WallTime StoredNext() { return *engine::ParseDateTime(prefs().GetString("nextEnergyTime")); }
    void Advance(std::chrono::seconds s) { test.Clock().Advance(s); }
};

TEST_F(LifeManagerTest, AHeartTakenFromAFullStockComesBackTwentyMinutesLater) {
    Enter(10);
    auto clock = std::make_unique<TickingClock>(t0);
    // The engine takes ownership of the clock, so a plain pointer is kept to read it later.
    TickingClock* ticking = clock.get();
    test.Engine().SetClock(std::move(clock));
    life().UseLife();
    EXPECT_EQ(Hearts(), 9);
    EXPECT_EQ(TimerText(), "19:59") << "in the same frame";
    // The due time counts from the first reading, t0 + 1 ms. The timer text uses a later reading,
    // so a little less than 20 minutes is left and it shows 19:59.
    EXPECT_EQ(life().nextEnergyTime - t0, 20min + 1ms);

    // The manual clock takes over from the ticking one's present time, read before the engine
    // replaces that clock.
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
    EXPECT_EQ(TimerText(), game::LocalizedText::names[0 * 44 + game::i18n::Full]);
}

TEST_F(LifeManagerTest, AStockAboveTheCapLosesAHeartWithoutTouchingTheTimer) {
    // The due time is three hours old, but with 12 hearts, and still with 11, the stock is above
    // the cap of ten, so no heart is added and the stored time stays as it was.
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
    // Hearts fall due at the due time and each 20 minutes after it. At 65 minutes past, those at
    // 0, 20, 40 and 60 have come, so 3 becomes 7 and the next is at 80. From 8 hearts two are
    // enough, so the time moves 40 minutes and stops there despite the five hours.
    for (Case c : {Case{"65 minutes past due", 3, 65min, 7, 80min},
                   Case{"exactly due: nothing yet", 3, 0s, 3, 0min},
                   Case{"a second past due", 3, 1s, 4, 20min},
                   Case{"hours past due stop at the cap", 8, 5h, 10, 40min}}) {
        SCOPED_TRACE(c.name);
        const WallTime due = t0 - c.pastDue;
        Enter(c.hearts, {.next = due, .last = due - 1h});
        EXPECT_EQ(Hearts(), c.heartsAfter);
        EXPECT_EQ(StoredNext(), due + c.nextAfterDue);
    }
}

TEST_F(LifeManagerTest, ADueTimeReachedExactlyGivesItsHeartOnTheFirstLaterFrame) {
    Enter(3, {.next = t0 + 10s, .last = t0 - 10min});
    // The clock now equals the due time, and a heart needs it to be later than that.
    Advance(10s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 3);
    Advance(1s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 4);
    // The next heart counts from the old due time, not from the frame a second later that granted
    // this one, so late frames do not add up to a delay.
    EXPECT_EQ(StoredNext(), t0 + 10s + 20min);
}

TEST_F(LifeManagerTest, WithNoStoredTimesTheFirstHeartComesAsSoonAsTheClockMoves) {
    Enter(5);
    EXPECT_EQ(Hearts(), 5);
    Advance(1s);
    test.Frames(1);
    // With nothing stored, the due time is the moment of the load, t0. The frame in Enter ran at
    // that same moment and gave nothing; one second later the heart is due.
    EXPECT_EQ(Hearts(), 6);
    EXPECT_EQ(StoredNext(), t0 + 20min);
}

TEST_F(LifeManagerTest, HeartsSpentAfterALaggingDueTimeCountFromTheLastAddition) {
    // Regeneration filled the stock 10 minutes ago while the due time lagged an hour behind;
    // three hearts went on continues since.
    Enter(7, {.next = t0 - 70min, .last = t0 - 10min});
    EXPECT_EQ(Hearts(), 8) << "one heart at once";
    // Stepping on from the old due time would find hearts due 70, 50, 30 and 10 minutes ago and
    // fill the stock. The last addition is later than that due time, so the 20 minutes run from
    // it: t0 - 10 + 20 minutes.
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
    // With 9 hearts the wait is the 5:30 to the next one, shown as 5. With 3, six more hearts
    // follow the next one: 19:30 + 6 x 20 minutes = 139:30, shown as 139.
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
    EXPECT_FALSE(test.Scene().Find("Canvas/ToFull")->ActiveSelf()) << "nothing to wait for";
}

TEST_F(LifeManagerTest, AStartedLevelKeepsTheRegenerationGoing) {
    Enter(4, {.next = t0 + 7min, .last = t0 - 13min});
    engine::Log::StartCapture();
    test.Scene().Find("Canvas/Menu")->GetComponent<game::LevelManager>()->LevelGo(1);
    const auto lines = engine::Log::StopCapture();
    EXPECT_EQ(Hearts(), 3);
    // The log line gives the count before the level takes its heart: 4 logged, 3 stored.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "totalLife= 4"), lines.end());
    EXPECT_EQ(StoredNext(), t0 + 7min) << "a running sequence keeps its due time";
}

// Stored data the game did not write as it expects.
TEST_F(LifeManagerTest, AnUnreadableStoredTimeIsNowAndGrantsNoHeart) {
    // Enter writes well-formed times only, so this test fills the store itself.
    prefs().SetString("lastAddedTime", "garbage");
    engine::Log::StartCapture();
    menu_test::Seed(prefs(), {.hearts = 3});
    // No such day or hour exists, so the text has the usual shape but cannot be read as a time.
    prefs().SetString("nextEnergyTime", "31.02.2024 25:61:00");
    test.LoadScene(menu_test::MenuScene(), "RoadSelect", 4);
    test.Frames(1);
    Advance(1s);
    test.Frames(1);
    Advance(19min);
    test.Frames(1);
    const auto lines = engine::Log::StopCapture();
    EXPECT_EQ(Hearts(), 3);
    // Unlike a missing time, which gives a heart as soon as the clock moves, an unreadable one
    // starts a full wait of 20 minutes at the load. At 19 minutes and 1 second there is still no
    // heart; two minutes later there is one.
    EXPECT_EQ(StoredNext(), t0 + 20min);
    Advance(2min);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 4) << "the timer runs on from the load";
    int logged = 0;
    for (const auto& line : lines)
        if (line.find("31.02.2024") != std::string::npos) ++logged;
    // The bad text is reported once and not again on the frames that follow.
    EXPECT_EQ(logged, 1);
}

TEST_F(LifeManagerTest, ANegativeStoredCountRegeneratesFromZero) {
    Enter(-5, {.next = t0 - 30min, .last = t0 - 50min});
    // The due time is 30 minutes past, so hearts fell due 30 and 10 minutes ago. Counted from -5
    // they would leave -3.
    EXPECT_EQ(Hearts(), 2) << "lifted to 0, then two due hearts";
    EXPECT_EQ(test.Scene().Find("Canvas/Menu/Hearts")->GetComponent<engine::TextLabel>()->GetText(),
              "2");
}

TEST_F(LifeManagerTest, AClockSetBackShowsTheLongerWaitInMinutesAndGivesNothingEarly) {
    Enter(5, {.next = t0 + 10min, .last = t0 - 10min});
    test.Clock().Set(t0 - 2h);
    test.Frames(1);
    // The wait is 2 hours and 10 minutes; the minutes run past 60 and are not turned into hours.
    EXPECT_EQ(TimerText(), "130:00");
    test.Clock().Set(t0 + 9min);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 5);
    // The due time stayed at t0 + 10 minutes while the clock was set back, so the heart comes when
    // it would have come anyway.
    test.Clock().Set(t0 + 10min + 1s);
    test.Frames(1);
    EXPECT_EQ(Hearts(), 6);
}

} // namespace

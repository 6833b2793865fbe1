// What the store hands to the disk each frame, seen through a writer that only records.
#include "engine/device/BufferedPrefStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

namespace {

using engine::BufferedPrefStore;
using engine::PrefBatch;
using engine::PrefValue;

// Drives a BufferedPrefStore with a writer that keeps the batches it receives, so the tests see
// what would go to disk. Changes gather in the store until EndFrame, Flush or its destruction, and
// are then handed over as one batch of differences. In a batch a key maps to a value, or to
// nullopt for a deletion. The record is owned by the test and shared by reference with the writer,
// which the store owns. Separate tests cover reading values back and folding two batches into one.
struct Recorded {
    std::vector<PrefBatch> batches;
    int flushes = 0;
    int backgroundFlushes = 0;
};

// Behaves like a disk that accepts everything at once: no problems, nothing left unwritten, and a
// commit count equal to the batches received.
class RecordingWriter final : public engine::PrefWriter {
public:
    explicit RecordingWriter(Recorded& out) : out_(out) {}
    void Submit(PrefBatch batch) override { out_.batches.push_back(std::move(batch)); }
    void EndFrame() override {}
    void Flush() override { ++out_.flushes; }
    void FlushInBackground() override { ++out_.backgroundFlushes; }
    std::vector<std::string> TakeProblems() override { return {}; }
    long Commits() const override { return static_cast<long>(out_.batches.size()); }
    bool HoldsUnwritten() const override { return false; }

private:
    // Must outlive the store, which still submits while being destroyed; the tests therefore
    // declare the record before the store.
    Recorded& out_;
};

// The fifteen keys the progress record writes on every save.
const char* const kRecordKeys[] = {
    "numberOfCoins",  "numberOfHealths", "asphaltRoadState",  "desertRoadState",  "grassRoadState",
    "icedRoadState",  "stoneRoadState",  "asphaltRoadRecord", "desertRoadRecord", "grassRoadRecord",
    "icedRoadRecord", "stoneRoadRecord", "audioState",        "soundState",       "language"};

// Writes all fifteen keys and varies just the coins, the others being 1. The comparison goes
// through std::string so that it looks at the text and not at the pointers.
void SaveRecord(engine::PrefStore& store, int coins) {
    for (const char* key : kRecordKeys)
        store.SetInt(key, key == std::string("numberOfCoins") ? coins : 1);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct FrameCase {
    const char* name;
    std::function<void(engine::PrefStore&)> frame;
    PrefBatch expected; // empty: nothing may be handed over
};

class BufferedPrefStoreFrames : public testing::TestWithParam<FrameCase> {};

// Every case starts from a store whose file holds the record (coins 100), "nextEnergyTime" and
// "note", with the previous frame already handed over.
TEST_P(BufferedPrefStoreFrames, HandsOverOnlyWhatDiffersFromTheFile) {
    Recorded recorded;
    BufferedPrefStore store({}, std::make_unique<RecordingWriter>(recorded));
    // The starting state is reached through ordinary writes and a frame end, so the store itself
    // has to remember what it handed over.
    SaveRecord(store, 100);
    store.SetString("nextEnergyTime", "05.03.2024 14:07:09");
    store.SetString("note", "kept");
    store.EndFrame();
    ASSERT_EQ(recorded.batches.size(), 1u);
    // The store began empty, so every key differs: 15 from the record plus 2 texts make 17, in a
    // single batch.
    EXPECT_EQ(recorded.batches[0].size(), std::size(kRecordKeys) + 2);
    // Drops the set-up batch so that the checks below see just the frame under test.
    recorded.batches.clear();

    GetParam().frame(store);
    store.EndFrame();
    // With nothing to say, the writer must not be called at all; an empty batch would fail too.
    if (GetParam().expected.empty()) {
        EXPECT_TRUE(recorded.batches.empty());
    } else {
        ASSERT_EQ(recorded.batches.size(), 1u);
        EXPECT_EQ(recorded.batches[0], GetParam().expected);
    }
}

// Three cases guard against comparing by what a read returns. A missing key reads as 0 or as empty
// text, yet writing 0 or "" to it must be handed over. "note" holds text, which GetInt reads as 0,
// yet setting it to the number 0 is a change of kind and must go out.
INSTANTIATE_TEST_SUITE_P(
    Cases, BufferedPrefStoreFrames,
    testing::Values(
        FrameCase{"NothingTouched", [](engine::PrefStore&) {}, {}},
        FrameCase{"WholeRecordSavedWithOneChange",
                  [](engine::PrefStore& s) {
                      // Sixteen keys are written, but only the coins differ, 101 against 100, so
                      // the batch has one entry.
                      SaveRecord(s, 101);
                      s.SetString("nextEnergyTime", "05.03.2024 14:07:09");
                  },
                  {{"numberOfCoins", PrefValue::Int(101)}}},
        FrameCase{"SameValuesWrittenAgain",
                  [](engine::PrefStore& s) {
                      SaveRecord(s, 100);
                      s.SetString("nextEnergyTime", "05.03.2024 14:07:09");
                  },
                  {}},
        FrameCase{"ChangedAndChangedBack",
                  [](engine::PrefStore& s) {
                      // What counts is the state at the frame's end: the coins are back at 100 and
                      // "note" is again "kept", so nothing differs from the file.
                      s.SetInt("numberOfCoins", 5);
                      s.SetInt("numberOfCoins", 100);
                      s.DeleteKey("note");
                      s.SetString("note", "kept");
                  },
                  {}},
        FrameCase{"ChangedTwiceInAFrame",
                  [](engine::PrefStore& s) {
                      s.SetInt("numberOfCoins", 5);
                      s.SetInt("numberOfCoins", 6);
                  },
                  {{"numberOfCoins", PrefValue::Int(6)}}},
        FrameCase{"DeletedKey",
                  [](engine::PrefStore& s) { s.DeleteKey("note"); },
                  {{"note", std::nullopt}}},
        FrameCase{"DeletingAMissingKey", [](engine::PrefStore& s) { s.DeleteKey("never"); }, {}},
        FrameCase{"NewKeyThenDeleted",
                  [](engine::PrefStore& s) {
                      // The key was not in the file before the frame, so no deletion is owed
                      // either.
                      s.SetInt("fresh", 1);
                      s.DeleteKey("fresh");
                  },
                  {}},
        FrameCase{"KindChangesWithTheSameDigits",
                  [](engine::PrefStore& s) { s.SetInt("note", 0); },
                  {{"note", PrefValue::Int(0)}}},
        FrameCase{"ZeroWrittenToAMissingKey",
                  [](engine::PrefStore& s) { s.SetInt("fresh", 0); },
                  {{"fresh", PrefValue::Int(0)}}},
        FrameCase{"EmptyTextWrittenToAMissingKey",
                  [](engine::PrefStore& s) { s.SetString("fresh", ""); },
                  {{"fresh", PrefValue::Text("")}}}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST(BufferedPrefStore, ReadsGiveWhatWasLastWrittenAndDefaultsOtherwise) {
    // Starts from given entries, as if loaded, and passes no writer because reads and buffered
    // changes do not need one here.
    BufferedPrefStore store({{"coins", PrefValue::Int(7)}, {"when", PrefValue::Text("noon")}},
                            nullptr);
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_EQ(store.GetString("when"), "noon");
    // Never written, or written as the other kind: the never-written value.
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_FALSE(store.HasKey("missing"));
    // The key exists but holds text, so reading it as a number gives 0 rather than a conversion or
    // an error.
    EXPECT_EQ(store.GetInt("when"), 0);
    EXPECT_EQ(store.GetString("coins"), "");

    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetString("empty", "");
    // Writing a number over a text replaces the kind too, so GetInt then returns -3.
    store.SetInt("when", -3);
    store.DeleteKey("coins");
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    // GetString gives "" for both an empty text and a missing key; HasKey is what tells them
    // apart.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetInt("when"), -3);
    EXPECT_FALSE(store.HasKey("coins"));

    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Entries come in key order, with numbers as decimal text, and the deleted "coins" is absent.
    EXPECT_EQ(
        store.Entries(),
        (Entries{{"empty", ""}, {"max", "2147483647"}, {"min", "-2147483648"}, {"when", "-3"}}));
}

TEST(BufferedPrefStore, FlushHandsOverTheFrameBeforeFlushingTheWriter) {
    Recorded recorded;
    {
        BufferedPrefStore store({}, std::make_unique<RecordingWriter>(recorded));
        store.SetInt("paused", 1);
        // No EndFrame was called, so Flush itself has to hand over the pending change.
        store.Flush();
        ASSERT_EQ(recorded.batches.size(), 1u);
        EXPECT_EQ(recorded.batches[0], (PrefBatch{{"paused", PrefValue::Int(1)}}));
        EXPECT_EQ(recorded.flushes, 1);

        // Closing the game without a frame end still gets the last change out.
        store.SetInt("quit", 1);
    }
    // The inner block has destroyed the store, which handed over "quit" and flushed once more,
    // making two batches and two flushes.
    ASSERT_EQ(recorded.batches.size(), 2u);
    EXPECT_EQ(recorded.batches[1], (PrefBatch{{"quit", PrefValue::Int(1)}}));
    EXPECT_EQ(recorded.flushes, 2);
}

TEST(PrefBatchFolding, LaterFramesWinAndAFailedBatchGoesUnderNewerOnes) {
    PrefBatch earlier{{"a", PrefValue::Int(1)}, {"b", PrefValue::Int(1)}};
    // The later batch wins for "b", and the deletion stays in the result as nullopt. Erasing the
    // entry instead would lose the deletion, and the key would remain on disk.
    engine::FoldLater(earlier, PrefBatch{{"b", std::nullopt}, {"c", PrefValue::Text("x")}});
    EXPECT_EQ(
        earlier,
        (PrefBatch{{"a", PrefValue::Int(1)}, {"b", std::nullopt}, {"c", PrefValue::Text("x")}}));

    PrefBatch newer{{"a", PrefValue::Int(2)}};
    // Folds the other way: "a" keeps the newer 2 over the older 1, and the older batch fills in
    // only "b" and "c", which the newer one lacks.
    engine::FoldEarlier(newer, std::move(earlier));
    EXPECT_EQ(
        newer,
        (PrefBatch{{"a", PrefValue::Int(2)}, {"b", std::nullopt}, {"c", PrefValue::Text("x")}}));
}

} // namespace

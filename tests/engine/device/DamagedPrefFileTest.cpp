// A store file that is not a healthy store of ours is set aside whole, logged, and replaced by
// an empty store that works.
#include "engine/core/Log.h"
#include "engine/device/PrefStore.h"
#include "tests/engine/device/FileProbe.h"
#include "tests/engine/device/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

namespace {

using device_tests::FileProbe;
using device_tests::ReadBytes;
using device_tests::TempFolder;
using device_tests::WriteBytes;

// A std::mt19937 gives the same sequence for the same seed on every platform, so the damage is
// repeatable and a test can call this again with the same arguments to get the bytes it wrote
// earlier.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xff);
    return bytes;
}

// ASSERT_TRUE needs a function returning void and leaves this helper alone, not the test that
// called it.
void MakeForeignDatabase(const std::string& path, const char* sql) {
    FileProbe db(path);
    ASSERT_TRUE(db.Exec(sql)) << sql;
}

// A store of ours with enough keys to span several pages, then one page in the middle of the
// file overwritten.
void MakeStoreWithABrokenPage(const std::string& path) {
    {
        // The inner block destroys the store before its file is read as raw bytes, so the changes
        // still held by the store have been written out.
        auto store = engine::PrefStore::Open(path);
        for (int i = 0; i < 2000; ++i)
            store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = ReadBytes(path);
    // The 2000 values take 80,000 bytes by themselves, well over the 32,768 asked for. The check
    // guarantees that the offsets patched here and in the helper below lie inside the file instead
    // of extending it.
    ASSERT_GT(bytes.size(), 8u * 4096u);
    // Overwrites bytes 16384 to 20479, one page of 4096. The first page with SQLite's file header
    // is left alone, so the file still looks like a database and the damage shows up further in.
    bytes.replace(4 * 4096, 4096, RandomBytes(4096, 7));
    WriteBytes(path, bytes);
}

// The same store with one page claiming more cells than it holds: SQLite's check then reports
// a problem per cell, over many lines.
void MakeStoreWithAWrongCellCount(const std::string& path) {
    // Starts from the file with the random page, so this case carries both kinds of damage.
    MakeStoreWithABrokenPage(path);
    std::string bytes = ReadBytes(path);
    // In an SQLite b-tree page, bytes 3 and 4 of the header hold the number of cells, high byte
    // first. Writing 00 and ff makes the page after the random one claim 255 cells.
    bytes[5 * 4096 + 3] = '\0';
    bytes[5 * 4096 + 4] = '\xff';
    WriteBytes(path, bytes);
}

struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// Gives each case a folder of its own, so the numbering of set-aside copies starts at 1 every
// time.
class DamagedPrefFile : public testing::TestWithParam<DamageCase> {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no case works on a folder that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(folder.Ok()); }
    TempFolder folder;
    // Initialised from folder, so it has to stay declared after it: members are built in order of
    // declaration.
    std::string path = folder.File("prefs.sqlite");
};

TEST_P(DamagedPrefFile, IsSetAsideAndTheStoreStartsEmpty) {
    GetParam().make(path);
    // Stops a case whose maker produced no file, which would otherwise test the opening of a new
    // store.
    ASSERT_TRUE(std::filesystem::exists(path));
    // Taken before the store touches the file, to prove later that the copy set aside is the
    // damaged file byte for byte.
    const std::string before = ReadBytes(path);

    // Capture has to begin before Open, because the damage is found and logged while opening.
    engine::Log::StartCapture();
    {
        auto store = engine::PrefStore::Open(path);
        auto lines = engine::Log::StopCapture();
        EXPECT_TRUE(store->Entries().empty());
        // Fatal, because the checks below index lines[0].
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(path + " is damaged"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(path + ".damaged-1"), std::string::npos) << lines[0];
        // SQLite may describe the damage over many lines, as with the wrong cell count. The report
        // still has to arrive as one log line.
        EXPECT_EQ(lines[0].find('\n'), std::string::npos) << "one line: " << lines[0];
        // The write shows that the replacement is usable. Leaving the block then closes the store,
        // so the reopening below reads the value from the file.
        store->SetInt("initialisedId", 2001);
    }
    EXPECT_EQ(ReadBytes(path + ".damaged-1"), before);

    // The fresh file is a healthy store: it opens without complaint and keeps what was written.
    engine::Log::StartCapture();
    auto reopened = engine::PrefStore::Open(path);
    auto lines = engine::Log::StopCapture();
    EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
    EXPECT_EQ(reopened->GetInt("initialisedId"), 2001);
    // A second numbered copy would mean that the fresh file had itself been taken for damaged.
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-2"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPrefFile,
    testing::Values(DamageCase{"GarbageBytes",
                               [](const std::string& p) { WriteBytes(p, RandomBytes(5000, 1)); }},
                    DamageCase{"PlainText",
                               [](const std::string& p) { WriteBytes(p, "numberOfCoins=4000\n"); }},
                    DamageCase{"CutShortHeader",
                               [](const std::string& p) {
                                   // The length is given because a std::string built from the
                                   // literal alone would stop at the zero byte. These 16 bytes are
                                   // the magic text that opens an SQLite file, whose full header
                                   // is 100 bytes.
                                   WriteBytes(p, std::string("SQLite format 3\0", 16));
                               }},
                    DamageCase{"ForeignDatabase",
                               [](const std::string& p) {
                                   // A sound database that SQLite opens without an error, so being
                                   // readable is not enough to be accepted as a store.
                                   MakeForeignDatabase(p, "CREATE TABLE users(name TEXT);"
                                                          "INSERT INTO users VALUES('ada')");
                               }},
                    DamageCase{"ForeignTableOfTheSameName",
                               [](const std::string& p) {
                                   // The table has the expected name but the file carries no mark,
                                   // so the name does not count as proof either.
                                   MakeForeignDatabase(p, "CREATE TABLE prefs(k TEXT, v TEXT)");
                               }},
                    DamageCase{"OurMarkButOtherColumns",
                               [](const std::string& p) {
                                   // Mark and version are set here, which leaves the table's
                                   // columns as the reason for refusal.
                                   MakeForeignDatabase(p, "PRAGMA application_id = 1399878263;"
                                                          "PRAGMA user_version = 1;"
                                                          "CREATE TABLE prefs(k TEXT, v TEXT)");
                               }},
                    DamageCase{"NewerVersionOfOurFile",
                               [](const std::string& p) {
                                   { engine::PrefStore::Open(p)->SetInt("a", 1); }
                                   // The temporary store above is destroyed at the end of its
                                   // statement, so the file is closed before the probe changes it.
                                   // Only the version is raised, to 2: a file with sound contents
                                   // is set aside too when its version is newer.
                                   FileProbe db(p);
                                   ASSERT_TRUE(db.Exec("PRAGMA user_version = 2"));
                               }},
                    DamageCase{"BrokenPage", MakeStoreWithABrokenPage},
                    DamageCase{"WrongCellCount", MakeStoreWithAWrongCellCount}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(DamagedPrefFileAgain, EachDamagedCopyIsKeptUnderItsOwnNumber) {
    TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string path = folder.File("prefs.sqlite");
    WriteBytes(path, "first damage");
    // The damage reports are expected here and would only clutter the test output.
    engine::Log::SetQuiet(true);
    engine::PrefStore::Open(path)->SetInt("a", 1);
    // Overwrites the fresh store holding "a" = 1. The next Open finds damage again and, with
    // number 1 taken, has to use number 2 without replacing the first copy.
    WriteBytes(path, "second damage");
    engine::PrefStore::Open(path)->SetInt("a", 2);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(ReadBytes(path + ".damaged-1"), "first damage");
    EXPECT_EQ(ReadBytes(path + ".damaged-2"), "second damage");
    EXPECT_EQ(engine::PrefStore::Open(path)->GetInt("a"), 2);
}

TEST(DamagedPrefFileAgain, AStaleJournalTravelsWithTheDamagedFile) {
    TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string path = folder.File("prefs.sqlite");
    WriteBytes(path, "not a database");
    // SQLite looks for a journal under the database's name plus "-wal". Left in place, this one
    // would sit beside the fresh store and be taken for its own.
    WriteBytes(path + "-wal", "journal of something else");
    engine::Log::SetQuiet(true);
    engine::PrefStore::Open(path)->SetInt("a", 1);
    engine::Log::SetQuiet(false);
    // The suffix follows the new name, so the journal still pairs with the file it was found
    // beside.
    EXPECT_EQ(ReadBytes(path + ".damaged-1-wal"), "journal of something else");
    EXPECT_EQ(engine::PrefStore::Open(path)->GetInt("a"), 1);
}

} // namespace

namespace {

// A journal left by a game that was killed before folding it in, then parted from its file.
TEST(OrphanJournal, IsSetAsideAndWhatItHoldsIsRecoveredIntoTheFreshStore) {
    // The store is written in one folder and its journal alone is copied to the other, which gives
    // a journal without its database.
    TempFolder before, after;
    ASSERT_TRUE(before.Ok() && after.Ok());
    const std::string original = before.File("prefs.sqlite");
    const std::string path = after.File("prefs.sqlite");
    {
        // With disk writes on the main thread, the journal can be copied right after EndFrame
        // without waiting for another thread.
        auto store = engine::PrefStore::Open(
            original, engine::PrefStoreOptions{engine::PrefDiskWrites::MainThread});
        store->SetInt("initialisedId", 2001);
        store->SetInt("numberOfCoins", 4321);
        store->SetString("nextEnergyTime", "05.03.2024 14:07:09");
        for (int i = 0; i < 300; ++i)
            store->SetString("key" + std::to_string(i), std::string(30, 'v'));
        // The copy that follows is made while the store is still open, because closing the last
        // connection normally folds the journal into the database and removes it.
        store->EndFrame();
        // The journal as a kill would leave it: committed, not folded into the file.
        std::filesystem::copy_file(original + "-wal", path + "-wal");
    }
    // Remembered before Open, since recovery has to read the journal and must still leave the
    // set-aside copy unchanged.
    const std::string journal = ReadBytes(path + "-wal");
    ASSERT_GT(journal.size(), 0u);

    engine::Log::StartCapture();
    auto store = engine::PrefStore::Open(path);
    auto lines = engine::Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("missing beside its journal"), std::string::npos) << lines[0];
    // Three named keys and the 300 of the loop make 303.
    EXPECT_NE(lines[0].find("recovered 303 keys"), std::string::npos) << lines[0];
    EXPECT_EQ(store->GetInt("numberOfCoins"), 4321);
    EXPECT_EQ(store->GetString("nextEnergyTime"), "05.03.2024 14:07:09");
    EXPECT_EQ(store->GetString("key299"), std::string(30, 'v'));
    // Closes the store before its files are inspected and opened again.
    store.reset();
    // The journal is kept as it was, beside a file it opens with.
    EXPECT_EQ(ReadBytes(path + ".damaged-1-wal"), journal);
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-1"));
    // The recovered keys are in the fresh file, not only in memory.
    engine::Log::StartCapture();
    auto reopened = engine::PrefStore::Open(path);
    // A silent second opening shows that the orphan was dealt with once and left nothing behind to
    // report.
    EXPECT_TRUE(engine::Log::StopCapture().empty());
    EXPECT_EQ(reopened->GetInt("numberOfCoins"), 4321);
    EXPECT_EQ(reopened->Entries().size(), 303u);
}

TEST(OrphanJournal, AJournalOfNothingReadableIsStillSetAsideAndTheStoreStartsEmpty) {
    TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string path = folder.File("prefs.sqlite");
    WriteBytes(path + "-wal", RandomBytes(5000, 3));
    WriteBytes(path, ""); // an empty file beside it is no better than none
    engine::Log::StartCapture();
    // Nothing can be recovered from random bytes, but opening must still succeed: the outcome is a
    // report of 0 keys and an empty store.
    auto store = engine::PrefStore::Open(path);
    auto lines = engine::Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("recovered 0 keys"), std::string::npos) << lines[0];
    EXPECT_TRUE(store->Entries().empty());
    // Calling RandomBytes again with the same count and seed yields the bytes written at the
    // start.
    EXPECT_EQ(ReadBytes(path + ".damaged-1-wal"), RandomBytes(5000, 3));
    store->SetInt("initialisedId", 2001);
    store.reset();
    EXPECT_EQ(engine::PrefStore::Open(path)->GetInt("initialisedId"), 2001);
}

} // namespace

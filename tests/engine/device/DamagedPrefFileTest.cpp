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

std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xff);
    return bytes;
}

void MakeForeignDatabase(const std::string& path, const char* sql) {
    FileProbe db(path);
    ASSERT_TRUE(db.Exec(sql)) << sql;
}

// A store of ours with enough keys to span several pages, then one page in the middle of the
// file overwritten.
void MakeStoreWithABrokenPage(const std::string& path) {
    {
        auto store = engine::PrefStore::Open(path);
        for (int i = 0; i < 2000; ++i)
            store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 8u * 4096u);
    bytes.replace(4 * 4096, 4096, RandomBytes(4096, 7));
    WriteBytes(path, bytes);
}

struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

class DamagedPrefFile : public testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder.Ok()); }
    TempFolder folder;
    std::string path = folder.File("prefs.sqlite");
};

TEST_P(DamagedPrefFile, IsSetAsideAndTheStoreStartsEmpty) {
    GetParam().make(path);
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string before = ReadBytes(path);

    engine::Log::StartCapture();
    {
        auto store = engine::PrefStore::Open(path);
        auto lines = engine::Log::StopCapture();
        EXPECT_TRUE(store->Entries().empty());
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(path + " is damaged"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(path + ".damaged-1"), std::string::npos) << lines[0];
        store->SetInt("initialisedId", 2001);
    }
    EXPECT_EQ(ReadBytes(path + ".damaged-1"), before);

    // The fresh file is a healthy store: it opens without complaint and keeps what was written.
    engine::Log::StartCapture();
    auto reopened = engine::PrefStore::Open(path);
    auto lines = engine::Log::StopCapture();
    EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
    EXPECT_EQ(reopened->GetInt("initialisedId"), 2001);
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
                                   WriteBytes(p, std::string("SQLite format 3\0", 16));
                               }},
                    DamageCase{"ForeignDatabase",
                               [](const std::string& p) {
                                   MakeForeignDatabase(p, "CREATE TABLE users(name TEXT);"
                                                          "INSERT INTO users VALUES('ada')");
                               }},
                    DamageCase{"ForeignTableOfTheSameName",
                               [](const std::string& p) {
                                   MakeForeignDatabase(p, "CREATE TABLE prefs(k TEXT, v TEXT)");
                               }},
                    DamageCase{"OurMarkButOtherColumns",
                               [](const std::string& p) {
                                   MakeForeignDatabase(p, "PRAGMA application_id = 1399878263;"
                                                          "PRAGMA user_version = 1;"
                                                          "CREATE TABLE prefs(k TEXT, v TEXT)");
                               }},
                    DamageCase{"NewerVersionOfOurFile",
                               [](const std::string& p) {
                                   { engine::PrefStore::Open(p)->SetInt("a", 1); }
                                   FileProbe db(p);
                                   ASSERT_TRUE(db.Exec("PRAGMA user_version = 2"));
                               }},
                    DamageCase{"BrokenPage", MakeStoreWithABrokenPage}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(DamagedPrefFileAgain, EachDamagedCopyIsKeptUnderItsOwnNumber) {
    TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string path = folder.File("prefs.sqlite");
    WriteBytes(path, "first damage");
    engine::Log::SetQuiet(true);
    engine::PrefStore::Open(path)->SetInt("a", 1);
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
    WriteBytes(path + "-wal", "journal of something else");
    engine::Log::SetQuiet(true);
    engine::PrefStore::Open(path)->SetInt("a", 1);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(ReadBytes(path + ".damaged-1-wal"), "journal of something else");
    EXPECT_EQ(engine::PrefStore::Open(path)->GetInt("a"), 1);
}

} // namespace

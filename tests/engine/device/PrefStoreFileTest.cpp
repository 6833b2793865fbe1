// The store on a real file, in both forms: commits on a worker and commits on the main thread.
#include "engine/core/Log.h"
#include "engine/device/PrefStore.h"
#include "tests/engine/device/FileProbe.h"
#include "tests/engine/device/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using device_tests::FileProbe;
using device_tests::TempFolder;
using engine::PrefDiskWrites;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Tells only whether some line holds the part; tests that care about the number of lines check
// that themselves.
bool LogHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

class PrefStoreFile : public testing::TestWithParam<PrefDiskWrites> {
protected:
    // A fatal failure here keeps gtest from running the test body, so no test goes on without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder.Ok()); }
    // Reads `path` at each call, so a test may change it before opening. A test that opens the
    // file again lets go of the earlier store first, since a running store keeps the file to
    // itself.
    std::unique_ptr<engine::PrefStore> Open() {
        return engine::PrefStore::Open(path, engine::PrefStoreOptions{GetParam()});
    }

    TempFolder folder;
    // Must be declared after `folder`: members are initialised in the order of their declaration,
    // and this one asks the folder for its path.
    std::string path = folder.File("prefs.sqlite");
};

TEST_P(PrefStoreFile, EveryValueSurvivesReopening) {
    // Keys and values that would break a statement spliced together from text.
    const std::string sneaky = "x'); DROP TABLE prefs; --";
    // The length has to be given, since otherwise the string would end at the zero byte and hold
    // only "a".
    const std::string withZero("a\0b", 3);
    {
        auto store = Open();
        store->SetInt("numberOfCoins", 4000);
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetString("nextEnergyTime", "05.03.2024 14:07:09");
        store->SetString("word", "TÜRKÇE ğüşıöç РУССКИЙ");
        store->SetString("empty", "");
        store->SetString(sneaky, sneaky);
        store->SetString("zero", withZero);
        store->SetInt("gone", 1);
        // Ends a frame with "gone" still present, so the deletion that follows comes in a later
        // batch and has to remove a key already handed over for writing.
        store->EndFrame();
        store->DeleteKey("gone");
        store->SetInt("numberOfCoins", 4001);
        // No frame end and no flush: closing must still write the last changes.
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("numberOfCoins"), 4001);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetString("word"), "TÜRKÇE ğüşıöç РУССКИЙ");
    EXPECT_EQ(store->GetString(sneaky), sneaky);
    EXPECT_EQ(store->GetString("zero"), withZero);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_FALSE(store->HasKey("gone"));
    // Entries come in byte order of their keys, with numbers as decimal text. The sneaky key
    // starts with "x" and so stands between "word" and "zero".
    EXPECT_EQ(store->Entries(), (Entries{{"empty", ""},
                                         {"max", "2147483647"},
                                         {"min", "-2147483648"},
                                         {"nextEnergyTime", "05.03.2024 14:07:09"},
                                         {"numberOfCoins", "4001"},
                                         {"word", "TÜRKÇE ğüşıöç РУССКИЙ"},
                                         {sneaky, sneaky},
                                         {"zero", withZero}}));
}

TEST_P(PrefStoreFile, FrameEndsCommitOnlyWhenSomethingChangedAndThenOnce) {
    auto store = Open();
    store->SetInt("numberOfHealths", 3);
    store->SetString("lastAddedTime", "05.03.2024 14:07:09");
    // Both first values go out together, which makes one transaction, and the later counts are
    // measured from there.
    store->Flush();
    const long start = store->CommittedTransactions();
    EXPECT_EQ(start, 1);

    // The heart timer rewrites its keys every frame with the values they already hold.
    for (int frame = 0; frame < 5; ++frame) {
        store->SetInt("numberOfHealths", 3);
        store->SetString("lastAddedTime", "05.03.2024 14:07:09");
        store->EndFrame();
    }
    // Waits out whatever a worker may still have to do, so a needless commit would show up in the
    // count below.
    store->Flush();
    EXPECT_EQ(store->CommittedTransactions(), start);

    // Three frames of several changed keys each: one transaction per frame, or fewer where the
    // worker took frames that had piled up together.
    for (int frame = 1; frame <= 3; ++frame) {
        // Gives 4, 5 and 6, each different from the value before it, so every frame has something
        // to commit.
        store->SetInt("numberOfHealths", 3 + frame);
        store->SetString("lastAddedTime", "05.03.2024 14:07:1" + std::to_string(frame));
        store->SetInt("numberOfCoins", frame);
        store->EndFrame();
    }
    store->Flush();
    const long frames = store->CommittedTransactions() - start;
    if (GetParam() == PrefDiskWrites::MainThread)
        EXPECT_EQ(frames, 3);
    else
        EXPECT_TRUE(frames >= 1 && frames <= 3) << frames;

    // The file is the game's alone while it runs: another program looks once it has closed.
    store.reset();
    FileProbe probe(path);
    EXPECT_EQ(probe.QueryInt("SELECT int_value FROM prefs WHERE key = 'numberOfHealths'"), 6);
    EXPECT_EQ(probe.QueryInt("SELECT int_value FROM prefs WHERE key = 'numberOfCoins'"), 3);
}

TEST_P(PrefStoreFile, FlushLeavesNoJournalBehind) {
    auto store = Open();
    for (int frame = 0; frame < 50; ++frame) {
        store->SetInt("distance", frame);
        store->EndFrame();
    }
    store->Flush();
    std::error_code ec;
    // When the journal does not exist, file_size sets the error code instead of throwing. A
    // missing journal and an empty one both pass.
    auto journal = std::filesystem::file_size(path + "-wal", ec);
    EXPECT_TRUE(ec || journal == 0) << journal << " bytes left in the journal";
    store.reset();
    FileProbe probe(path);
    EXPECT_EQ(probe.QueryInt("SELECT int_value FROM prefs WHERE key = 'distance'"), 49);
}

TEST_P(PrefStoreFile, WhileTheGameRunsNoOtherProgramGetsIntoTheFile) {
    auto store = Open();
    store->SetInt("numberOfCoins", 1);
    // Puts the value into the file first, so the -1 expected below means that the other program
    // was kept out and not that the row was still missing.
    store->Flush();
    FileProbe otherProgram(path);
    // BEGIN IMMEDIATE asks SQLite for the write lock at once instead of waiting for the first
    // write, so the refusal shows right here.
    EXPECT_FALSE(otherProgram.Exec("BEGIN IMMEDIATE"));
    EXPECT_EQ(otherProgram.QueryInt("SELECT int_value FROM prefs WHERE key = 'numberOfCoins'"), -1);
}

TEST_P(PrefStoreFile, ChangesWaitInMemoryWhileAnotherProgramHoldsTheFileAndReachItAfterwards) {
    // The temporary store is closed at the end of this statement, which writes the 1 and frees the
    // file for the other program.
    Open()->SetInt("numberOfCoins", 1);

    // Another program in the middle of a write when the game starts: the game reads what the
    // file holds, and its changes wait until the other program has let go of the file.
    auto otherProgram = std::make_unique<FileProbe>(path);
    // Takes the write lock without changing anything. SQLite still lets others read at this stage,
    // so the store can load the 1 but cannot write the 2.
    ASSERT_TRUE(otherProgram->Exec("BEGIN IMMEDIATE"));
    engine::Log::StartCapture();
    auto store = Open();
    EXPECT_EQ(store->GetInt("numberOfCoins"), 1);
    store->SetInt("numberOfCoins", 2);
    store->EndFrame();
    store->Flush();
    auto whileLocked = engine::Log::StopCapture();
    EXPECT_EQ(store->GetInt("numberOfCoins"), 2);
    EXPECT_TRUE(LogHas(whileLocked, "cannot be written")) << testing::PrintToString(whileLocked);
    EXPECT_TRUE(store->HasUnwrittenChanges());

    ASSERT_TRUE(otherProgram->Exec("COMMIT"));
    // Closes the other program's connection as well, so nothing else has the file open when the
    // store tries again.
    otherProgram.reset();
    engine::Log::StartCapture();
    // No key is set in between: the flush itself must try the waiting change again.
    store->Flush();
    auto afterwards = engine::Log::StopCapture();
    EXPECT_TRUE(LogHas(afterwards, "written again")) << testing::PrintToString(afterwards);
    EXPECT_FALSE(store->HasUnwrittenChanges());
    store.reset();
    EXPECT_EQ(Open()->GetInt("numberOfCoins"), 2);
}

TEST_P(PrefStoreFile, AnEmptyFileIsANewStore) {
    // SQLite takes a file of zero bytes for an empty database, so this must not be treated as
    // damage.
    device_tests::WriteBytes(path, "");
    engine::Log::StartCapture();
    // Opens, writes and closes in one statement, so the captured lines cover the closing too.
    Open()->SetInt("initialisedId", 2001);
    auto lines = engine::Log::StopCapture();
    EXPECT_FALSE(LogHas(lines, "damaged")) << testing::PrintToString(lines);
    EXPECT_EQ(Open()->GetInt("initialisedId"), 2001);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

TEST_P(PrefStoreFile, AMissingFolderIsCreated) {
    // Neither "player" nor "one" exists yet, so more than one level of folders has to be made.
    path = folder.File("player/one/prefs.sqlite");
    Open()->SetInt("language", 2);
    EXPECT_EQ(Open()->GetInt("language"), 2);
}

INSTANTIATE_TEST_SUITE_P(Forms, PrefStoreFile,
                         testing::Values(PrefDiskWrites::Worker, PrefDiskWrites::MainThread),
                         [](const testing::TestParamInfo<PrefDiskWrites>& info) {
                             return info.param == PrefDiskWrites::Worker ? "Worker" : "MainThread";
                         });

// `make` returns an empty string when it could not build its case. The test must catch that before
// opening, because an empty path would open a store in memory and the check would be about
// something else.
struct NotAFile {
    const char* name;
    // Makes the thing at `path` (in a fresh folder); returns the path to open.
    std::function<std::string(const std::string& path)> make;
    const char* said;
};

void PrintTo(const NotAFile& notAFile, std::ostream* out) {
    *out << notAFile.name;
}

const NotAFile kNotFiles[] = {
    {"Folder",
     [](const std::string& path) {
         std::filesystem::create_directory(path);
         return path;
     },
     "is a folder, not a file"},
    {"Pipe",
     [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0 ? path : std::string(); },
     "is a pipe, not a file"},
    {"LinkToAPipe",
     [](const std::string& path) {
         if (mkfifo((path + ".pipe").c_str(), 0600) != 0) return std::string();
         // The name to be opened is only a link, so the store has to look at what it leads to.
         std::filesystem::create_symlink(path + ".pipe", path);
         return path;
     },
     "is a pipe, not a file"},
    {"PipeAsTheJournal",
     [](const std::string& path) {
         // Nothing lies at the path itself; only the journal's name is taken by a pipe. The path
         // returned is the ordinary one, and the refusal must name the journal.
         return mkfifo((path + "-wal").c_str(), 0600) == 0 ? path : std::string();
     },
     "prefs.sqlite-wal is a pipe, not a file"},
    {"Device", [](const std::string&) { return std::string("/dev/null"); },
     "is a device, not a file"},
};

class PrefStoreOnANonFile : public testing::TestWithParam<NotAFile> {};

// Refused before anything opens it: reading a pipe would wait for ever, and nothing written to
// a folder or a device could be read back.
TEST_P(PrefStoreOnANonFile, IsRefusedInOneLineAtOnceAndNothingIsTouched) {
    TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string path = GetParam().make(folder.File("prefs.sqlite"));
    ASSERT_FALSE(path.empty());
    engine::Log::StartCapture();
    auto store = engine::PrefStore::Open(path);
    auto lines = engine::Log::StopCapture();
    // Even a refused path yields a store object, so a caller learns of the refusal from Refusal()
    // and not from a null pointer.
    ASSERT_TRUE(store);
    EXPECT_NE(store->Refusal().find(GetParam().said), std::string::npos) << store->Refusal();
    EXPECT_EQ(store->Refusal().find('\n'), std::string::npos);
    // The reason is handed to the caller through Refusal() and does not appear in the log as well.
    EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
    // The refused store goes on working in memory: the value can be read back, but it does not
    // count as waiting to be written.
    store->SetInt("numberOfCoins", 9);
    store->Flush();
    EXPECT_EQ(store->GetInt("numberOfCoins"), 9);
    EXPECT_FALSE(store->HasUnwrittenChanges()) << "refused at the start, not lost on the way";
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
    // Not even a lock file may be left beside the refused path.
    EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.sqlite.lock")));
}

INSTANTIATE_TEST_SUITE_P(Paths, PrefStoreOnANonFile, testing::ValuesIn(kNotFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefStoreWithoutFile, AnEmptyPathIsAStoreInMemory) {
    auto store = engine::PrefStore::Open("");
    store->SetString("nextTime", "03/05/24 14:07:09");
    store->EndFrame();
    store->Flush();
    EXPECT_EQ(store->GetString("nextTime"), "03/05/24 14:07:09");
    // Each opening with an empty path starts afresh, so the value set above is gone and the
    // missing key reads as an empty text.
    EXPECT_EQ(engine::PrefStore::Open("")->GetString("nextTime"), "");
}

} // namespace

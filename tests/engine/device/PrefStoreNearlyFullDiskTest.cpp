// The store on a disk with only a little room left, as a phone or a laptop near its end: a
// 64 KB memory file system filled up to a few KB, the store made there on the game's first
// start, then a level's worth of frames. Every change the disk can take must reach the file;
// what it cannot take must be kept and said to be unwritten, never lost in silence, and reach
// the file once room is made.
#include "engine/device/PrefStore.h"
#include "tests/engine/device/OwnMountSpace.h"
#include "tests/engine/device/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using device_tests::Findings;
using device_tests::InOwnMountSpace;
using engine::PrefDiskWrites;

constexpr int kDiskKb = 64;

// Takes all but `freeKb` of the disk.
bool LeaveFree(const std::string& disk, int freeKb) {
    const int fd = open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    static const char block[1024] = {};
    bool ok = true;
    for (int kb = 0; kb < kDiskKb - freeKb && ok; ++kb)
        ok = write(fd, block, sizeof block) == sizeof block;
    close(fd);
    return ok;
}

// Runs `use` in a mount space of the test's own, on a fresh memory disk of kDiskKb mounted at
// a folder made for it (its path given to `use`). What `use` found wrong, or why the disk could
// not be had; nothing where the machine gives a test no mount space of its own.
std::optional<std::string>
OnAMemoryDisk(const std::function<std::string(const std::string&)>& use) {
    device_tests::TempFolder folder;
    if (!folder.Ok()) return "cannot make a folder";
    const std::string mountPoint = folder.File("disk");
    std::filesystem::create_directory(mountPoint);
    return InOwnMountSpace([&]() -> std::string {
        const std::string size = "size=" + std::to_string(kDiskKb) + "k";
        if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, size.c_str()) != 0)
            return "cannot mount a memory file system";
        return use(mountPoint);
    });
}

// The fifteen keys of the progress record and the first-run marker, as a first start writes.
void FirstStart(engine::PrefStore& store) {
    for (const char* key :
         {"numberOfCoins", "numberOfHealths", "grassRoadState", "stoneRoadState", "desertRoadState",
          "icedRoadState", "asphaltRoadState", "grassRoadRecord", "stoneRoadRecord",
          "desertRoadRecord", "icedRoadRecord", "asphaltRoadRecord", "audioState", "soundState",
          "language"})
        store.SetInt(key, 0);
    store.SetInt("initialisedId", 2001);
    store.Flush();
}

// A level from the menu: coins every few frames, the heart timer's texts, the finish keys.
void PlayALevel(engine::PrefStore& store, int coins) {
    store.SetInt("RoadType", 1);
    store.SetString("nextEnergyTime", "05.03.2026 10:20:00");
    for (int frame = 1; frame <= 240; ++frame) {
        if (frame % 4 == 0) store.SetInt("numberOfCoins", ++coins);
        if (frame % 60 == 0)
            store.SetString("lastAddedTime", "05.03.2026 10:00:0" + std::to_string(frame / 60));
        store.EndFrame();
    }
    store.SetInt("levelAT", 2);
    store.SetInt("isPassed", 1);
    store.SetInt("Ticket", 1);
    store.FlushInBackground();
    store.SetInt("ProbQuit", 1);
    store.Flush();
}

bool HoldsTheLevel(engine::PrefStore& store, int coins) {
    return store.GetInt("numberOfCoins") == coins && store.GetInt("levelAT") == 2 &&
           store.GetInt("Ticket") == 1 && store.GetInt("ProbQuit") == 1 &&
           store.GetString("lastAddedTime") == "05.03.2026 10:00:04";
}

struct Fill {
    int freeKb;
    // Whether the whole level must reach the file with this much room.
    bool keepsAll;
};

void PrintTo(const Fill& fill, std::ostream* out) {
    *out << fill.freeKb << " KB free";
}

// With the record's one page of journal at a time, 8 KB is room enough: the journal is folded
// into the file and cut back whenever the disk is full. Below that nothing can be promised, but
// nothing may be lost in silence either.
const Fill kFills[] = {{56, true}, {36, true}, {24, true}, {16, true},
                       {12, true}, {8, true},  {4, false}, {0, false}};

class PrefStoreOnANearlyFullDisk : public testing::TestWithParam<std::tuple<Fill, PrefDiskWrites>> {
};

TEST_P(PrefStoreOnANearlyFullDisk, KeepsWhatTheDiskTakesAndSaysWhatItCouldNot) {
    const auto& [fill, form] = GetParam();
    auto report = OnAMemoryDisk([&, fill = fill, form = form](const std::string& mountPoint) {
        Findings f;
        if (!LeaveFree(mountPoint, fill.freeKb)) return std::string("cannot fill the disk");
        const std::string path = mountPoint + "/prefs.sqlite";
        const engine::PrefStoreOptions options{form};
        const int coins = 80000 + 60;

        bool unwritten = false;
        {
            auto store = engine::PrefStore::Open(path, options);
            store->SetInt("numberOfCoins", 80000);
            FirstStart(*store);
            store->SetInt("numberOfCoins", 80000);
            PlayALevel(*store, 80000);
            f.Expect(HoldsTheLevel(*store, coins), "the level was lost in memory");
            unwritten = store->HasUnwrittenChanges();
            f.Expect(!(fill.keepsAll && unwritten), "the store says it could not write");

            // What could not be written reaches the file once there is room.
            std::filesystem::remove(mountPoint + "/filler");
            store->Flush();
            f.Expect(!store->HasUnwrittenChanges(), "still unwritten with room on the disk");
        }
        auto reopened = engine::PrefStore::Open(path, options);
        f.Expect(HoldsTheLevel(*reopened, coins), "the level did not reach the file in the end");
        return f.Text();
    });
    if (!report) GTEST_SKIP() << "this machine gives a test no mount space of its own";
    EXPECT_EQ(*report, "");
}

// Without room freed: the file holds the whole level, or the store said it did not.
TEST_P(PrefStoreOnANearlyFullDisk, NeverLosesChangesInSilence) {
    const auto& [fill, form] = GetParam();
    auto report = OnAMemoryDisk([&, fill = fill, form = form](const std::string& mountPoint) {
        Findings f;
        if (!LeaveFree(mountPoint, fill.freeKb)) return std::string("cannot fill the disk");
        const std::string path = mountPoint + "/prefs.sqlite";
        const engine::PrefStoreOptions options{form};
        bool unwritten = false;
        {
            auto store = engine::PrefStore::Open(path, options);
            FirstStart(*store);
            PlayALevel(*store, 80000);
            unwritten = store->HasUnwrittenChanges();
        }
        auto reopened = engine::PrefStore::Open(path, options);
        const bool kept = HoldsTheLevel(*reopened, 80060);
        f.Expect(kept || unwritten, "the level is not in the file and the store never said so");
        f.Expect(kept || !fill.keepsAll, "the level did not reach the file");
        return f.Text();
    });
    if (!report) GTEST_SKIP() << "this machine gives a test no mount space of its own";
    EXPECT_EQ(*report, "");
}

// The game's first start while there was room, then the disk filled up but for `leftKb`: what
// the store's files take then, and the filler the rest. Empty, or what could not be done.
std::string FirstStartThenFill(const std::string& mountPoint, const std::string& path,
                               const engine::PrefStoreOptions& options, int leftKb) {
    FirstStart(*engine::PrefStore::Open(path, options));
    struct statvfs disk {};
    if (statvfs(mountPoint.c_str(), &disk) != 0) return "cannot measure the disk";
    const long freeKb = static_cast<long>(disk.f_bavail * disk.f_frsize / 1024);
    if (!LeaveFree(mountPoint, kDiskKb - static_cast<int>(freeKb) + leftKb))
        return "cannot fill the disk";
    return "";
}

// A store the game made while there was room, on a disk that filled up since: one page of
// journal at a time is enough, so 4 KB (one page of the memory disk) takes the whole level.
class PrefStoreMadeWithRoom : public testing::TestWithParam<PrefDiskWrites> {};

TEST_P(PrefStoreMadeWithRoom, KeepsALevelWithFourKbLeft) {
    const PrefDiskWrites form = GetParam();
    auto report = OnAMemoryDisk([&](const std::string& mountPoint) -> std::string {
        Findings f;
        const std::string path = mountPoint + "/prefs.sqlite";
        const engine::PrefStoreOptions options{form};
        if (std::string failed = FirstStartThenFill(mountPoint, path, options, 4); !failed.empty())
            return failed;
        bool unwritten = false;
        {
            auto store = engine::PrefStore::Open(path, options);
            PlayALevel(*store, 80000);
            unwritten = store->HasUnwrittenChanges();
        }
        f.Expect(!unwritten, "the store says it could not write");
        f.Expect(HoldsTheLevel(*engine::PrefStore::Open(path, options), 80060),
                 "the level did not reach the file");
        return f.Text();
    });
    if (!report) GTEST_SKIP() << "this machine gives a test no mount space of its own";
    EXPECT_EQ(*report, "");
}

// A text the game can do without (a best run's ghost), too big for the room left, set in the
// same frame as the level's keys: the level still reaches the file, the store has nothing to
// say, and the text stays in memory only. A text that must be kept would hold all back.
TEST_P(PrefStoreMadeWithRoom, AnExpendableTextNeverHoldsBackTheLevel) {
    const PrefDiskWrites form = GetParam();
    auto report = OnAMemoryDisk([&](const std::string& mountPoint) -> std::string {
        Findings f;
        const std::string path = mountPoint + "/prefs.sqlite";
        const engine::PrefStoreOptions options{form};
        if (std::string failed = FirstStartThenFill(mountPoint, path, options, 4); !failed.empty())
            return failed;
        const std::string ghost(12 * 1024, 'G');
        bool unwritten = false;
        {
            auto store = engine::PrefStore::Open(path, options);
            store->SetExpendableString("ghostRunLevel1", ghost);
            PlayALevel(*store, 80000);
            f.Expect(store->GetString("ghostRunLevel1") == ghost, "memory lost the text");
            unwritten = store->HasUnwrittenChanges();
        }
        f.Expect(!unwritten, "the store says it could not write");
        auto reopened = engine::PrefStore::Open(path, options);
        f.Expect(HoldsTheLevel(*reopened, 80060), "the level did not reach the file");
        f.Expect(!reopened->HasKey("ghostRunLevel1"), "the text took room it did not have");
        return f.Text();
    });
    if (!report) GTEST_SKIP() << "this machine gives a test no mount space of its own";
    EXPECT_EQ(*report, "");
}

INSTANTIATE_TEST_SUITE_P(
    Fills, PrefStoreOnANearlyFullDisk,
    testing::Combine(testing::ValuesIn(kFills),
                     testing::Values(PrefDiskWrites::Worker, PrefDiskWrites::MainThread)),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param).freeKb) + "KbFree" +
               (std::get<1>(info.param) == PrefDiskWrites::Worker ? "Worker" : "MainThread");
    });

INSTANTIATE_TEST_SUITE_P(Forms, PrefStoreMadeWithRoom,
                         testing::Values(PrefDiskWrites::Worker, PrefDiskWrites::MainThread),
                         [](const auto& info) {
                             return info.param == PrefDiskWrites::Worker ? "Worker" : "MainThread";
                         });

} // namespace

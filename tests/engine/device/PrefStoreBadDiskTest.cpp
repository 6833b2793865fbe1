// The store on a disk that will not take a new file: a read-only folder and a full disk, made
// for real in a mount space of the test's own (a small memory file system), and the same seen
// through SQLite's file system layer where no mount is allowed. SQLite cannot make its journal
// index there; the player must still see their progress, their changes must wait in memory,
// and reach the file once the disk takes them.
#include "engine/core/Log.h"
#include "engine/device/PrefStore.h"
#include "tests/engine/device/OwnMountSpace.h"
#include "tests/engine/device/RefusingDisk.h"
#include "tests/engine/device/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::PrefDiskWrites;

using device_tests::Findings;
using device_tests::InOwnMountSpace;

// Counts lines, not occurrences: a line holding the part twice still adds one.
int CountHaving(const std::vector<std::string>& lines, const std::string& part) {
    int count = 0;
    for (const auto& line : lines)
        count += line.find(part) != std::string::npos;
    return count;
}

// Both functions get the mount point and return false when they could not do their work, which the
// test reports as a failure of its own.
struct BadDisk {
    const char* name;
    // Makes the mounted disk refuse new files, and then lets it take them again.
    std::function<bool(const std::string& disk)> spoil;
    std::function<bool(const std::string& disk)> mend;
};

// Changes the flags of the disk already mounted there and leaves its files in place. Only the
// target and the flags count for a remount, hence the null source and type; flags of 0 make it
// writable again.
bool Remount(const std::string& disk, unsigned long flags) {
    return mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
}

// Writes until the disk takes no more, first in whole blocks and then byte by byte, so not even a
// small remainder is left. The filler file stays behind after the close and holds the space until
// mend removes it.
bool FillUp(const std::string& disk) {
    const int fd = open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    static const char block[4096] = {};
    while (write(fd, block, sizeof block) > 0) {
    }
    // The last bytes a whole block did not fit into.
    while (write(fd, block, 1) > 0) {
    }
    close(fd);
    return true;
}

// gtest finds this by its name and shows the disk's name in messages, where it would otherwise
// dump the bytes of the struct.
void PrintTo(const BadDisk& disk, std::ostream* out) {
    *out << disk.name;
}

const BadDisk kBadDisks[] = {
    {"ReadOnlyFolder", [](const std::string& d) { return Remount(d, MS_RDONLY); },
     [](const std::string& d) { return Remount(d, 0); }},
    {"FullDisk", FillUp,
     [](const std::string& d) { return std::filesystem::remove(d + "/filler"); }},
};

class PrefStoreOnABadDisk : public testing::TestWithParam<std::tuple<BadDisk, PrefDiskWrites>> {};

TEST_P(PrefStoreOnABadDisk, LoadsTheProgressKeepsChangesAndWritesThemWhenTheDiskAllows) {
    const auto& [disk, form] = GetParam();
    device_tests::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string mountPoint = folder.File("disk");
    // Made in the parent, inside the temporary folder. The mount on top of it exists only in the
    // child's mount space, so the parent keeps seeing an empty directory and has nothing to
    // unmount.
    std::filesystem::create_directory(mountPoint);

    // The body runs in the child, so problems must travel back as text. The disk and the form are
    // captured as copies under their own names because C++17 does not let a lambda capture
    // structured bindings directly.
    auto report = InOwnMountSpace([&, disk = disk, form = form]() -> std::string {
        Findings f;
        // The small size lets FillUp reach the end quickly.
        if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
            return "cannot mount a memory file system";
        const std::string path = mountPoint + "/prefs.sqlite";
        const engine::PrefStoreOptions options{form};
        {
            // This store closes at the end of the block, before the disk is spoiled, so the file
            // already holds both values when the refusals begin.
            auto store = engine::PrefStore::Open(path, options);
            store->SetInt("numberOfCoins", 4000);
            store->SetString("nextEnergyTime", "05.03.2024 14:07:09");
        }
        if (!disk.spoil(mountPoint)) return "cannot spoil the disk";

        // Capturing starts before the store is opened, so the single line expected below covers
        // the opening, all 50 frames and the flush together.
        engine::Log::StartCapture();
        auto store = engine::PrefStore::Open(path, options);
        store->EndFrame();
        f.Expect(store->GetInt("numberOfCoins") == 4000, "the coins on disk were not loaded");
        f.Expect(store->GetString("nextEnergyTime") == "05.03.2024 14:07:09",
                 "a text on disk was not loaded");
        // A run of frames and a pause while the disk refuses: kept in memory, told once.
        for (int coins = 4001; coins <= 4050; ++coins) {
            store->SetInt("numberOfCoins", coins);
            store->EndFrame();
        }
        store->Flush();
        f.Expect(store->GetInt("numberOfCoins") == 4050, "a change was lost in memory");
        auto lines = engine::Log::StopCapture();
        // Both halves are needed: the size rules out any extra line, the count makes sure that the
        // one line is the right one.
        f.Expect(lines.size() == 1 && CountHaving(lines, path + " cannot be written") == 1,
                 "expected one line saying the file cannot be written, got:\n" +
                     testing::PrintToString(lines));
        f.Expect(lines.empty() || lines[0].find('\n') == std::string::npos, "a line of many");

        if (!disk.mend(mountPoint)) return "cannot mend the disk";
        engine::Log::StartCapture();
        // No value is set after the mend, so this flush has to write what was kept from the
        // refused frames.
        store->Flush();
        lines = engine::Log::StopCapture();
        f.Expect(CountHaving(lines, "written again") == 1,
                 "no line saying the file is written again:\n" + testing::PrintToString(lines));
        // Closes the store before the file is opened again, so 4050 can only come from the disk
        // and not from this store's memory.
        store.reset();
        auto reopened = engine::PrefStore::Open(path, options);
        f.Expect(reopened->GetInt("numberOfCoins") == 4050,
                 "the kept change did not reach the file");
        f.Expect(reopened->GetString("nextEnergyTime") == "05.03.2024 14:07:09",
                 "a text was lost on the way");
        // A disk that refuses writes is no sign of damage, so the file must stay under its own
        // name.
        f.Expect(!std::filesystem::exists(path + ".damaged-1"), "a sound file was set aside");
        return f.Text();
    });
    // No report at all means that the machine allows no mounts, which is a skip; an empty report
    // means that the body ran and found nothing wrong.
    if (!report) GTEST_SKIP() << "this machine gives a test no mount space of its own";
    EXPECT_EQ(*report, "");
}

INSTANTIATE_TEST_SUITE_P(
    Disks, PrefStoreOnABadDisk,
    testing::Combine(testing::ValuesIn(kBadDisks),
                     testing::Values(PrefDiskWrites::Worker, PrefDiskWrites::MainThread)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == PrefDiskWrites::Worker ? "Worker" : "MainThread");
    });

class PrefStoreOnARefusingDisk : public testing::TestWithParam<PrefDiskWrites> {};

// The same story without a mount or a child process, so gtest's own checks can be used directly.
TEST_P(PrefStoreOnARefusingDisk, LoadsTheProgressKeepsChangesAndWritesThemWhenTheDiskAllows) {
    device_tests::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string path = folder.File("prefs.sqlite");
    const engine::PrefStoreOptions options{GetParam()};
    {
        auto store = engine::PrefStore::Open(path, options);
        store->SetInt("numberOfCoins", 4000);
    }
    // Comes after the first store has closed, so the file is created normally and only the second
    // opening meets the refusals.
    device_tests::RefusingDisk disk;
    ASSERT_TRUE(disk.Ok());
    disk.Refuse(true);

    engine::Log::StartCapture();
    auto store = engine::PrefStore::Open(path, options);
    EXPECT_EQ(store->GetInt("numberOfCoins"), 4000);
    for (int coins = 4001; coins <= 4020; ++coins) {
        store->SetInt("numberOfCoins", coins);
        store->EndFrame();
    }
    store->Flush();
    auto lines = engine::Log::StopCapture();
    EXPECT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_EQ(CountHaving(lines, path + " cannot be written"), 1) << testing::PrintToString(lines);

    disk.Refuse(false);
    engine::Log::StartCapture();
    store->Flush();
    lines = engine::Log::StopCapture();
    EXPECT_EQ(CountHaving(lines, "written again"), 1) << testing::PrintToString(lines);
    store.reset();
    // The temporary store lives until the end of this statement, so the file is closed again
    // before the next check. 4020 is the value of the last of the 20 refused frames.
    EXPECT_EQ(engine::PrefStore::Open(path, options)->GetInt("numberOfCoins"), 4020);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(Forms, PrefStoreOnARefusingDisk,
                         testing::Values(PrefDiskWrites::Worker, PrefDiskWrites::MainThread),
                         [](const auto& info) {
                             return info.param == PrefDiskWrites::Worker ? "Worker" : "MainThread";
                         });

} // namespace

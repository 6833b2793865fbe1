// Arbitrary bytes as what the game reads back from its store: a preference file (or a journal
// left without its file), and the date-time texts stored in it. Whatever a damaged disk, a
// hand-edited file or a foreign program leaves there, reading it must give values or a
// fresh store, never a crash; a date-time text is either refused or read as the time it
// writes back unchanged.
//
// An input that begins as an SQLite file does ("SQLite format 3") is written as the store's
// file and opened; one that begins as its journal does is written as a journal with no file
// beside it; one that begins as a run recording does ("SWRN") is read as it is and again with
// its checksum made right, so the reading behind the checksum is reached; one that begins as a
// best run's bytes do ("SWGH") is read the same way, as the store's text of it (base64);
// anything else is a stored text, read as a date and time in every locale at hand.
#include "engine/data/Base64Text.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/PrefStore.h"
#include "game/run/GhostRun.h"
#include "game/run/RecordingBytes.h"
#include "game/run/RunRecording.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Setting {
    fs::path folder;
    std::string store;
    std::vector<std::string> locales;
};

Setting& TheSetting() {
    static Setting setting;
    return setting;
}

// The texts every locale the players' phones may use would write; those not installed here
// are left out.
std::vector<std::string> LocalesAtHand() {
    std::vector<std::string> found;
    for (const char* name : {"C", "C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8",
                             "es_ES.UTF-8", "ru_RU.UTF-8"})
        if (engine::SetDateTimeLocale(name)) found.emplace_back(name);
    return found;
}

void ReadAsDateTime(const std::string& text) {
    for (const std::string& locale : TheSetting().locales) {
        engine::SetDateTimeLocale(locale);
        if (auto time = engine::ParseDateTime(text)) {
            if (engine::FormatDateTime(*time) != text) __builtin_trap();
        }
        // The game's own reading, which logs an unreadable text once.
        engine::ReadDateTimeOrNow(text, engine::ManualClock{});
    }
}

void Write(const std::string& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReadStore(std::string_view bytes, bool journal) {
    const Setting& setting = TheSetting();
    Write(journal ? setting.store + "-wal" : setting.store, bytes);
    {
        // On the main thread: one input, one thread, and nothing left running after it.
        auto store = engine::PrefStore::Open(
            setting.store, engine::PrefStoreOptions{engine::PrefDiskWrites::MainThread});
        for (const auto& [key, value] : store->Entries()) {
            if (!store->HasKey(key)) __builtin_trap();
            store->GetInt(key);
            ReadAsDateTime(store->GetString(key));
        }
    }
    // The next input starts from an empty folder: no file, journal or damaged copy of this one.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(setting.folder, ignored))
        fs::remove_all(entry.path(), ignored);
}

// A recording read back must write out as one that reads back the same.
void ReadAsRecording(std::string_view bytes) {
    std::string error;
    game::DecodeRunRecording(bytes, &error);
    const std::string sealed = game::SealRunRecording(std::string(bytes));
    if (auto recording = game::DecodeRunRecording(sealed, &error)) {
        auto again = game::DecodeRunRecording(game::EncodeRunRecording(*recording), &error);
        if (!again || !(*again == *recording)) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
}

// A best run read back from the store's text must write out as one that reads back the same.
void ReadAsGhost(std::string_view bytes) {
    std::string error;
    game::DecodeGhostRun(engine::EncodeBase64(bytes), &error);
    std::string sealed(bytes.size() >= 4 ? bytes.substr(0, bytes.size() - 4) : bytes);
    const std::uint32_t sum = game::recording_bytes::Fnv1a32(sealed);
    for (int i = 0; i < 4; ++i)
        sealed.push_back(static_cast<char>(sum >> (8 * i)));
    if (auto ghost = game::DecodeGhostRun(engine::EncodeBase64(sealed), &error)) {
        auto again = game::DecodeGhostRun(game::EncodeGhostRun(*ghost), &error);
        if (!again || !(*again == *ghost)) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Setting& setting = TheSetting();
    // A memory file system where there is one: every input writes and opens a file.
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "sprintway-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    setting.folder = pattern;
    setting.store = (setting.folder / "prefs.sqlite").string();
    setting.locales = LocalesAtHand();
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(TheSetting().folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kFileStart{"SQLite format 3\0", 16};
    // A journal's first four bytes: its magic number, big-endian, in either checksum order.
    constexpr std::string_view kJournalStarts[] = {{"\x37\x7f\x06\x82", 4},
                                                   {"\x37\x7f\x06\x83", 4}};
    if (bytes.substr(0, kFileStart.size()) == kFileStart)
        ReadStore(bytes, /*journal=*/false);
    else if (bytes.substr(0, 4) == kJournalStarts[0] || bytes.substr(0, 4) == kJournalStarts[1])
        ReadStore(bytes, /*journal=*/true);
    else if (bytes.substr(0, 4) == "SWRN")
        ReadAsRecording(bytes);
    else if (bytes.substr(0, 4) == "SWGH")
        ReadAsGhost(bytes);
    else if (size <= 256) // longer than any date and time a locale writes
        ReadAsDateTime(std::string(bytes));
    return 0;
}

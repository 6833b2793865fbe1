// What the preference store costs the main thread per frame. The workload is the game's own:
// the progress record saved whole (15 keys, one of them changed) and the heart timer's three
// keys written back unchanged, then the frame end. Each run is 10,000 frames; the counters give
// the spread of one frame's cost in microseconds (p50, p99, max) and how many frames took over
// 1 ms. The baseline does what a store without batching would: the same 15 record keys as 15
// autocommitted writes, straight to SQLite.
//
//   bench_prefstore --benchmark_counters_tabular=true
#include "engine/core/Log.h"
#include "engine/device/PrefStore.h"
#include "game/core/StoreKeys.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using engine::PrefDiskWrites;

constexpr int kFrames = 10000;
namespace keys = game::keys;
const char* const kRecordKeys[] = {
    keys::kNumberOfCoins.name,   keys::kNumberOfHealths.name,   keys::kAsphaltRoadState.name,
    keys::kDesertRoadState.name, keys::kGrassRoadState.name,    keys::kIcedRoadState.name,
    keys::kStoneRoadState.name,  keys::kAsphaltRoadRecord.name, keys::kDesertRoadRecord.name,
    keys::kGrassRoadRecord.name, keys::kIcedRoadRecord.name,    keys::kStoneRoadRecord.name,
    keys::kAudioState.name,      keys::kSoundState.name,        keys::kLanguage.name};
const char* const kDueTime = "05.03.2024 14:07:09";

// A fresh folder in /tmp for one run's file, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        char pattern[] = "/tmp/sprintway-bench-XXXXXX";
        if (mkdtemp(pattern)) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string File() const { return path_ + "/prefs.sqlite"; }
    bool Ok() const { return !path_.empty(); }

private:
    std::string path_;
};

void ReportSpread(benchmark::State& state, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<size_t>(q * (micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
    state.counters["over_1ms"] =
        static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
}

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void SaveRecordAndTimer(engine::PrefStore& store, int coins) {
    for (const char* key : kRecordKeys)
        store.SetInt(key, key == kRecordKeys[0] ? coins : 1);
    store.SetInt(keys::kNumberOfHealths.name, 1);
    store.SetString(keys::kNextEnergyTime.text.name, kDueTime);
    store.SetString(keys::kLastAddedTime.text.name, kDueTime);
}

// state.range(0): microseconds the game spends elsewhere between two frame ends (0: frames
// back to back, the worst case for a worker that must keep up).
void StoreFrame(benchmark::State& state, PrefDiskWrites form) {
    engine::Log::SetQuiet(true);
    BenchFolder folder;
    if (!folder.Ok()) {
        state.SkipWithError("no folder in /tmp");
        return;
    }
    auto store = engine::PrefStore::Open(folder.File(), engine::PrefStoreOptions{form});
    SaveRecordAndTimer(*store, 0);
    store->Flush();
    const long commitsBefore = store->CommittedTransactions();
    const auto pause = std::chrono::microseconds(state.range(0));

    std::vector<double> micros;
    micros.reserve(kFrames);
    for (auto _ : state) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            const auto start = Clock::now();
            SaveRecordAndTimer(*store, frame);
            store->EndFrame();
            micros.push_back(MicrosSince(start));
            if (pause.count() > 0) std::this_thread::sleep_for(pause);
        }
        const auto flushStart = Clock::now();
        store->Flush();
        state.counters["final_flush_us"] = MicrosSince(flushStart);
    }
    state.counters["commits"] = static_cast<double>(store->CommittedTransactions() - commitsBefore);
    ReportSpread(state, std::move(micros));
}

// The same record, written as 15 autocommitted statements per frame (WAL journal, SQLite's
// default sync and automatic checkpoint).
void AutocommitFrame(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* db = nullptr;
    if (!folder.Ok() || sqlite3_open(folder.File().c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open a file in /tmp");
        return;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, int_value) VALUES(?1, ?2)", -1,
                       &upsert, nullptr);
    std::vector<double> micros;
    micros.reserve(kFrames);
    for (auto _ : state) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            const auto start = Clock::now();
            for (const char* key : kRecordKeys) {
                sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
                sqlite3_bind_int(upsert, 2, key == kRecordKeys[0] ? frame : 1);
                sqlite3_step(upsert);
                sqlite3_reset(upsert);
            }
            micros.push_back(MicrosSince(start));
        }
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    ReportSpread(state, std::move(micros));
}

// Pause, background and quit: one changed key, then the flush the game waits for.
void FlushAfterAChange(benchmark::State& state, PrefDiskWrites form) {
    engine::Log::SetQuiet(true);
    BenchFolder folder;
    auto store = engine::PrefStore::Open(folder.File(), engine::PrefStoreOptions{form});
    SaveRecordAndTimer(*store, 0);
    store->Flush();
    std::vector<double> micros;
    int coins = 0;
    for (auto _ : state) {
        SaveRecordAndTimer(*store, ++coins);
        store->EndFrame();
        const auto start = Clock::now();
        store->Flush();
        micros.push_back(MicrosSince(start));
    }
    ReportSpread(state, std::move(micros));
}

// The main thread's share of a pause or a scene load: the frame's record saved, then the flush
// those moments ask for. "Waits" is the call that waits for the commit and the journal fold (as
// going to the background must); "HandsOver" gives both to the worker and returns. The worker
// is let finish outside the timing, so every pause meets an idle disk.
void PauseFlush(benchmark::State& state, bool waits) {
    engine::Log::SetQuiet(true);
    BenchFolder folder;
    auto store =
        engine::PrefStore::Open(folder.File(), engine::PrefStoreOptions{PrefDiskWrites::Worker});
    SaveRecordAndTimer(*store, 0);
    store->Flush();
    std::vector<double> micros;
    int coins = 0;
    for (auto _ : state) {
        SaveRecordAndTimer(*store, ++coins);
        const auto start = Clock::now();
        if (waits)
            store->Flush();
        else
            store->FlushInBackground();
        micros.push_back(MicrosSince(start));
        state.PauseTiming();
        store->Flush();
        state.ResumeTiming();
    }
    ReportSpread(state, std::move(micros));
}

} // namespace

BENCHMARK_CAPTURE(PauseFlush, Waits, true)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PauseFlush, HandsOver, false)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StoreFrame, Worker, PrefDiskWrites::Worker)
    ->Arg(0)
    ->Arg(500)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StoreFrame, MainThread, PrefDiskWrites::MainThread)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AutocommitFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FlushAfterAChange, Worker, PrefDiskWrites::Worker)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FlushAfterAChange, MainThread, PrefDiskWrites::MainThread)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
